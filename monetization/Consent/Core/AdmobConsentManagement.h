#pragma once
// AdmobConsentManagement: consent gathering through Google's User Messaging Platform. Initialize asks
// for a consent-information update, shows the consent form when one is required, reads the TCF keys
// the platform wrote into two stored flags (European area, personalised advertising) and reports one
// outcome text: "CanRequestAds", "Obtained Successfully", "UpdateError : ..." or "ShowError : ...".
// Every outcome, errors included, stores HasUserConsent = true.
//
// While a form may be about to take the screen, the first focus loss freezes the game (time scale 0
// when PauseTimeScale, audio paused as MuteAudioListener says) and the outcome lifts the freeze. The
// wait for that focus loss ends with the outcome, so a form that never showed (not required, load or
// show error) leaves nothing to freeze the game later, and the freeze is lifted only when it happened.
//
// The platform may complete on any thread: each completion is queued to the main thread before it
// touches the stored flags, the time scale or anything else.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/Bridge/IUserMessagingPlatformSdk.h"
#include "monetization/Consent/Core/IUserMessagingPlatformService.h"

namespace Monetization::Runtime::Consent {

class AdmobConsentManagement final : public IUserMessagingPlatformService {
public:
    AdmobConsentManagement();
    ~AdmobConsentManagement() override;
    AdmobConsentManagement(const AdmobConsentManagement&) = delete;
    AdmobConsentManagement& operator=(const AdmobConsentManagement&) = delete;

    void Initialize(const Configurations::ConsentConfiguration& settings,
                    std::function<void(const std::string&)> onComplete) override;
    void ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) override;
    bool PrivacyOptionsRequired() const override;
    // Stops listening to focus changes (the end of a process; a service destroyed without it only
    // stops reacting to them).
    void StopListening();

    // Default parameters, or in debug mode the configured geography for the configured test devices.
    static Bridge::UmpRequestParameters GetRequestParameters(
        const Configurations::ConsentConfiguration& settings, bool debugConsent);
    // Reads the TCF keys into the stored ConsentEuropeanArea and PersonalizedAds.
    static void CheckPurposeConsent();
    // The purposes 1-4, 7, 9 and 10 are all consented to.
    static bool IsPersonalized(const std::string& purposeConsents);

private:
    void OnConsentInfoUpdated(const std::optional<Bridge::UmpFormError>& error);
    void OnConsentFormDismissed(const std::optional<Bridge::UmpFormError>& error);
    void FreezeTimeScaleOnConsentShow(bool hasFocus);
    // Runs the completion handlers present now, in the order they were added.
    void Complete(const std::string& message);
    // A platform completion that runs `then` on the main thread, unless this service is gone by then.
    Bridge::UmpCompletion OnMainThread(
        void (AdmobConsentManagement::*then)(const std::optional<Bridge::UmpFormError>&));

    Configurations::ConsentConfiguration consentSettings;
    std::vector<std::function<void(const std::string&)>> m_OnComplete;
    bool tryingToLoadAndShowConsent = false;
    float lastTimeScale = 1;
    int focusSubscription_ = 0;
    // Completions queued to the main thread check it is still alive.
    std::shared_ptr<AdmobConsentManagement*> self_;
};

}  // namespace Monetization::Runtime::Consent
