/*
 * Relays start-up and the policy page to MonetizationInitializeOnLoad.
 */
#include "monetization/Services/SDK.h"

#include "monetization/Sdk/MonetizationInitializeOnLoad.h"

namespace Monetization::Runtime {

void MonetizationServices::SDK::Initialize() {
    // The bool result is dropped, so callers here cannot see a failure.
    Sdk::MonetizationInitializeOnLoad::Initialize();
}

void MonetizationServices::SDK::VisitPrivacyPolicy() {
    Sdk::MonetizationInitializeOnLoad::VisitPrivacyPolicy();
}

}  // namespace Monetization::Runtime
