#include "monetization/Consent/Services/ApplovinConsentSettings.h"

#include "engine/device/Application.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"

namespace Monetization::Runtime::Consent {

using Logger::Message;
using Logger::Tag;

namespace {
// The memory at or below which the remote settings may keep MAX off.
constexpr int kMaxExcludedMemoryMegabytes = 2048;

const char* ApplovinConsentBoolName(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void ApplovinConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    if (RemoteConfig::RemoteConfigManager::Configuration().DisableMaxOn2GBDevices &&
        Engine::Application::Device().SystemMemoryMegabytes() <= kMaxExcludedMemoryMegabytes)
        return;
    const bool doNotSell = !consentInfo.IsPersonalized;
    Bridge::IAppLovinMaxSdk& max = Bridge::OutsideSdks::AppLovinMax();
    max.SetDoNotSell(doNotSell);
    max.SetHasUserConsent(consentInfo.IsPersonalized);
    Message::Log(Tag::Applovin, std::string("DoNotSell : ") + ApplovinConsentBoolName(doNotSell));
    Message::Log(Tag::Applovin,
                 std::string("HasUserConsent : ") + ApplovinConsentBoolName(consentInfo.IsPersonalized));
}

}  // namespace Monetization::Runtime::Consent
