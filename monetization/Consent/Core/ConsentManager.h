#pragma once
// ConsentManager: the consent platform service (UMP) and the services that pass the user's consent to
// the outside SDKs, in this order: Firebase, AppLovin MAX, Adjust. AdMob reads the stored
// personalisation flag with every advertisement request instead.
//
// UpdateConsentOnMainThread queues one propagation of the stored flags to the main thread. Firebase
// Analytics may become ready after a propagation ran (its dependency check can take longer than the
// two seconds before consent is gathered): once it is, it gets the stored consent of the last answer.

#include <array>
#include <memory>

#include "monetization/Consent/Core/ConsentInfo.h"
#include "monetization/Consent/Core/IUserMessagingPlatformService.h"
#include "monetization/Consent/Services/IConsentSettingsService.h"

namespace Monetization::Runtime::Consent {

class ConsentManager {
public:
    static IUserMessagingPlatformService& UMP();
    // Replaces the consent platform service.
    static void SetUMP(std::unique_ptr<IUserMessagingPlatformService> service);
    static const std::array<IConsentSettingsService*, 3>& ConsentServices();

    static void UpdateConsentOnMainThread();
    // The stored flags: ConsentEuropeanArea and PersonalizedAds.
    static ConsentInfo StoredConsent();
    // Firebase Analytics has just become ready: it gets the stored consent once an answer was recorded.
    static void OnFirebaseInitialized();
    // Forgets the consent platform service and what it was waiting for (a new process).
    static void Reset();

private:
    static inline std::unique_ptr<IUserMessagingPlatformService> ump_;
};

}  // namespace Monetization::Runtime::Consent
