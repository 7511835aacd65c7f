#pragma once
// AvoidAppOpen: sits on an object of the loading screen. Its object is shown only while no touch has
// cancelled the app-open-on-load in this process; the player's first touch clears the flag, hides the
// object and cancels a pending app-open-on-load for the rest of the process.

#include "engine/core/Component.h"

namespace Monetization::Runtime::Ads {

class AvoidAppOpen : public Engine::Component {
    ENGINE_COMPONENT(AvoidAppOpen, Engine::Component)
    static void Describe(Engine::TypeBuilder<AvoidAppOpen>& t);

    // True until the first touch of the process.
    static inline bool flag = true;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Monetization::Runtime::Ads
