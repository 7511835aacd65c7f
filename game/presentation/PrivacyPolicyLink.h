#pragma once
// PrivacyPolicyLink: a link to the privacy policy for buttons outside the settings panel (the splash's
// privacy dialogue). OpenPrivacyPolicy opens the policy's web address in the device's browser through
// the monetization layer, as the settings panel's link does.

#include "engine/core/Component.h"

namespace Game {

class PrivacyPolicyLink : public Engine::Component {
    ENGINE_COMPONENT(PrivacyPolicyLink, Engine::Component)
    static void Describe(Engine::TypeBuilder<PrivacyPolicyLink>& t);

    void OpenPrivacyPolicy();
};

}  // namespace Game
