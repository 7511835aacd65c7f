#pragma once
// PreemptANRs: starts the app's native application-not-responding watchdog and keeps its object
// across scene loads. The watchdog's test trigger works only where a test build turned it on.

#include "engine/core/Component.h"

namespace Monetization::Runtime::Utilities {

class PreemptANRs : public Engine::Component {
    ENGINE_COMPONENT(PreemptANRs, Engine::Component)
    static void Describe(Engine::TypeBuilder<PreemptANRs>& t);

    // Off in release builds; tests switch it on.
    static inline bool TestTriggerEnabled = false;

    void OnTestButtonClicked();

protected:
    void OnStart() override;
};

}  // namespace Monetization::Runtime::Utilities
