/*
 * Carries consent gathering from the information update to one outcome text, and freezes the game
 * while a form is in front. Initialize sets up the handler list and starts the update; its result
 * either completes at once or leads to the form, whose dismissal refreshes the stored flags and
 * then completes. Complete runs the handler list, to which a freeze adds the handler that lifts
 * it. Platform callbacks hold only a weak reference to the service and do their work through the
 * main-thread queue.
 */
#include "monetization/Consent/Core/AdmobConsentManagement.h"

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"
#include "monetization/Sdk/MonetizationComponent.h"
#include "monetization/Utilities/MonetizationPreferences.h"
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Consent {

using Configurations::ConsentConfiguration;
using Logger::Message;
using Logger::Tag;
using Utilities::MonetizationPreferences;

namespace {
constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
// TCF purposes 1-4, 7, 9 and 10, as indices into the purpose string.
constexpr size_t kPersonalisedPurposes[] = {0, 1, 2, 3, 6, 8, 9};
}  // namespace

// self_ is the sole lasting owner of the pointer to this object, so weak references taken from it
// expire when the service is destroyed.
AdmobConsentManagement::AdmobConsentManagement() : self_(std::make_shared<AdmobConsentManagement*>(this)) {}

AdmobConsentManagement::~AdmobConsentManagement() = default;

// Zero stands for "not subscribed", so a repeated call does nothing and a later Initialize can
// subscribe again.
void AdmobConsentManagement::StopListening() {
    if (focusSubscription_ != 0) Sdk::MonetizationComponent::OnAppFocusEvent().Remove(focusSubscription_);
    focusSubscription_ = 0;
}

// The handler list is rebuilt on each call, while the focus subscription is kept, so calling twice
// does not make one focus change arrive twice. The caller's handler is added first and therefore
// runs before HasUserConsent is stored.
void AdmobConsentManagement::Initialize(const ConsentConfiguration& settings,
                                        std::function<void(const std::string&)> onComplete) {
    consentSettings = settings;
    m_OnComplete.clear();
    m_OnComplete.push_back(std::move(onComplete));
    m_OnComplete.push_back([](const std::string&) { MonetizationPreferences::HasUserConsent.Set(true); });
    if (focusSubscription_ == 0) {
        std::weak_ptr<AdmobConsentManagement*> alive = self_;
        focusSubscription_ = Sdk::MonetizationComponent::OnAppFocusEvent().Add([alive](bool hasFocus) {
            if (const std::shared_ptr<AdmobConsentManagement*> service = alive.lock())
                (*service)->FreezeTimeScaleOnConsentShow(hasFocus);
        });
    }
    const bool debugConsent = settings.Geography != ConsentConfiguration::DebugGeography::Disabled;
    Bridge::OutsideSdks::Ump().RequestConsentInfoUpdate(
        GetRequestParameters(settings, debugConsent),
        OnMainThread(&AdmobConsentManagement::OnConsentInfoUpdated));
}

// The error is tested first, so a failed update completes without asking whether ads may be
// requested.
void AdmobConsentManagement::OnConsentInfoUpdated(const std::optional<Bridge::UmpFormError>& error) {
    if (error) {
        Complete("UpdateError : " + error->message);
    } else if (Bridge::OutsideSdks::Ump().CanRequestAds()) {
        Complete("CanRequestAds");
    } else {
        Message::Log(Tag::Consent, "Trying to load and show consent form.");
        // Set before the call because the form may take the focus at any moment after it; a loss
        // arriving while the flag is still false would be ignored.
        tryingToLoadAndShowConsent = true;
        Bridge::OutsideSdks::Ump().LoadAndShowConsentFormIfRequired(
            OnMainThread(&AdmobConsentManagement::OnConsentFormDismissed));
    }
}

void AdmobConsentManagement::OnConsentFormDismissed(const std::optional<Bridge::UmpFormError>& error) {
    // The form has had its chance: a focus loss from now on is not the form's.
    tryingToLoadAndShowConsent = false;
    if (error) {
        Complete("ShowError : " + error->message);
        return;
    }
    // The flags are refreshed before completing, so the outcome handlers already see the new
    // choices.
    CheckPurposeConsent();
    Complete("Obtained Successfully");
}

// Reports only to its own callback, without running the handlers kept by Initialize; nullopt means
// success. It does not arm the focus freeze either.
void AdmobConsentManagement::ShowPrivacyOptionsForm(
    std::function<void(const std::optional<std::string>&)> onComplete) {
    std::weak_ptr<AdmobConsentManagement*> alive = self_;
    Bridge::OutsideSdks::Ump().ShowPrivacyOptionsForm(
        [alive, onComplete = std::move(onComplete)](const std::optional<Bridge::UmpFormError>& error) {
            Utilities::ThreadDispatcher::Enqueue([alive, onComplete, error] {
                // Checked when the queued task runs, since the service may go away while it waits.
                // In that case neither the flags nor the caller's callback are touched.
                if (alive.expired()) return;
                if (error) {
                    if (onComplete) onComplete(error->message);
                    return;
                }
                CheckPurposeConsent();
                if (onComplete) onComplete(std::nullopt);
            });
        });
}

bool AdmobConsentManagement::PrivacyOptionsRequired() const {
    return Bridge::OutsideSdks::Ump().PrivacyOptionsRequirementStatus() ==
           Bridge::UmpPrivacyOptionsRequirementStatus::Required;
}

// Without debugging the platform's default parameters are returned untouched. Initialize derives
// debugConsent from the geography, so the final Disabled branch is reached only by a caller that
// passes true with a Disabled geography.
Bridge::UmpRequestParameters AdmobConsentManagement::GetRequestParameters(
    const ConsentConfiguration& settings, bool debugConsent) {
    Bridge::UmpRequestParameters parameters;
    if (!debugConsent) return parameters;
    parameters.tagForUnderAgeOfConsent = false;
    Bridge::UmpDebugSettings debug;
    debug.geography = settings.Geography == ConsentConfiguration::DebugGeography::GDPR
                          ? Bridge::UmpDebugGeography::EEA
                      : settings.Geography == ConsentConfiguration::DebugGeography::Other
                          ? Bridge::UmpDebugGeography::Other
                          : Bridge::UmpDebugGeography::Disabled;
    debug.testDeviceHashedIds = settings.DeviceIds;
    parameters.debugSettings = std::move(debug);
    return parameters;
}

void AdmobConsentManagement::CheckPurposeConsent() {
    const Bridge::IUserMessagingPlatformPreferences& preferences = Bridge::OutsideSdks::UmpPreferences();
    const std::string purposeConsents = preferences.GetString(kPurposeConsentsKey, "");
    const int gdprApplies = preferences.GetInt(kGdprAppliesKey, 0);
    Message::Log(Tag::Consent,
                 fmt::format("PurposeConsents = {}, gdprApplies = {}", purposeConsents, gdprApplies));
    // Only the exact value 1 marks the European area; the fallback 0 for an absent key stores
    // false.
    MonetizationPreferences::ConsentEuropeanArea.Set(gdprApplies == 1);
    MonetizationPreferences::PersonalizedAds.Set(IsPersonalized(purposeConsents));
}

// The highest index tested is 9, so fewer than ten characters cannot qualify. "1111001011" passes,
// as indices 4, 5 and 7 are not tested; "1110001011" fails at index 3.
bool AdmobConsentManagement::IsPersonalized(const std::string& purposeConsents) {
    if (purposeConsents.size() < 10) return false;
    for (size_t index : kPersonalisedPurposes)
        if (purposeConsents[index] != '1') return false;
    return true;
}

// Clearing the flag makes this act once per form: a second focus loss would otherwise save the
// frozen scale 0 as the one to restore.
void AdmobConsentManagement::FreezeTimeScaleOnConsentShow(bool hasFocus) {
    if (!tryingToLoadAndShowConsent || hasFocus) return;
    tryingToLoadAndShowConsent = false;
    lastTimeScale = Engine::Time::TimeScale();
    if (consentSettings.PauseTimeScale) Engine::Time::SetTimeScale(0);
    Engine::AudioSystem::SetPaused(consentSettings.MuteAudioListener);
    Message::Log(Tag::AppCycle, "TimeScale : 0");
    Ads::AdsManager::ShowAppOpenOnLoad(false);
    Ads::AdsManager::ExtendAppOpenTime();
    // Added only when a freeze happened, and at the end of the list, so it runs after the handlers
    // from Initialize; the caller's handler still sees the game frozen.
    m_OnComplete.push_back([this](const std::string&) {
        Engine::Time::SetTimeScale(lastTimeScale);
        Engine::AudioSystem::SetPaused(false);
        Message::Log(Tag::AppCycle, fmt::format("TimeScale : {}", lastTimeScale));
    });
}

void AdmobConsentManagement::Complete(const std::string& message) {
    // A handler may add or remove handlers; this outcome runs those present now.
    const std::vector<std::function<void(const std::string&)>> handlers = m_OnComplete;
    // Initialize stores the caller's handler unchecked, and calling an empty std::function would
    // throw.
    for (const auto& handler : handlers)
        if (handler) handler(message);
}

// The error is copied into the queued task because the platform's reference may not outlive its
// callback. The service is locked only inside that task, which keeps the check next to the use.
Bridge::UmpCompletion AdmobConsentManagement::OnMainThread(
    void (AdmobConsentManagement::*then)(const std::optional<Bridge::UmpFormError>&)) {
    std::weak_ptr<AdmobConsentManagement*> alive = self_;
    return [alive, then](const std::optional<Bridge::UmpFormError>& error) {
        Utilities::ThreadDispatcher::Enqueue([alive, then, error] {
            if (const std::shared_ptr<AdmobConsentManagement*> service = alive.lock())
                ((**service).*then)(error);
        });
    };
}

}  // namespace Monetization::Runtime::Consent
