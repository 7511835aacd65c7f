/*
 * Registers the component with its one method, so that it can be called by name, and passes that
 * call straight to the monetization SDK.
 */
#include "game/presentation/PrivacyPolicyLink.h"

#include "engine/reflection/TypeBuilder.h"
#include "monetization/Services/SDK.h"

namespace Game {

ENGINE_REGISTER(PrivacyPolicyLink)
void PrivacyPolicyLink::Describe(Engine::TypeBuilder<PrivacyPolicyLink>& t) {
    t.Method("OpenPrivacyPolicy", &PrivacyPolicyLink::OpenPrivacyPolicy);
}

void PrivacyPolicyLink::OpenPrivacyPolicy() {
    Monetization::Runtime::MonetizationServices::SDK::VisitPrivacyPolicy();
}

}  // namespace Game
