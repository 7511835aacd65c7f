#pragma once
// ConsentManager: the consent platform service and the propagation of consent to the outside services.
// Until consent gathering is built, UMP is a placeholder and UpdateConsentOnMainThread only logs (on
// the main thread, through the dispatcher) that it was asked.

#include <memory>

#include "monetization/Consent/Core/IUserMessagingPlatformService.h"

namespace Monetization::Runtime::Consent {

class ConsentManager {
public:
    static IUserMessagingPlatformService& UMP();
    // Replaces the consent platform service.
    static void SetUMP(std::unique_ptr<IUserMessagingPlatformService> service);
    static void UpdateConsentOnMainThread();

private:
    static inline std::unique_ptr<IUserMessagingPlatformService> ump_;
};

}  // namespace Monetization::Runtime::Consent
