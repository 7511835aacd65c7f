#include "monetization/Consent/Services/ApplovinConsentSettings.h"

#include "monetization/Ads/Applovin/AdNetworkAppLovin.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Consent {

using Logger::Message;
using Logger::Tag;

namespace {
const char* ApplovinConsentBoolName(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void ApplovinConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    // Whether MAX runs is what counts, not the remote rule: a fetch that turns the rule on after MAX
    // has started must not leave a running MAX without the answer.
    if (!Ads::AdNetworkAppLovin::StartedInThisProcess()) return;
    const bool doNotSell = !consentInfo.IsPersonalized;
    Bridge::IAppLovinMaxSdk& max = Bridge::OutsideSdks::AppLovinMax();
    max.SetDoNotSell(doNotSell);
    max.SetHasUserConsent(consentInfo.IsPersonalized);
    Message::Log(Tag::Applovin, std::string("DoNotSell : ") + ApplovinConsentBoolName(doNotSell));
    Message::Log(Tag::Applovin,
                 std::string("HasUserConsent : ") + ApplovinConsentBoolName(consentInfo.IsPersonalized));
}

}  // namespace Monetization::Runtime::Consent
