// The reflection of the layer's utility components.

#include "engine/reflection/TypeBuilder.h"
#include "monetization/Utilities/EventSystemEnabler.h"
#include "monetization/Utilities/MonetizationDebugger.h"
#include "monetization/Utilities/PreemptANRs.h"

namespace Monetization::Runtime::Utilities {

// Registers the three utility components with the engine's reflection and lists the members it can
// reach by name. The quoted strings are separate from the C++ identifiers, so renaming a member
// leaves its reflected name as it was.
ENGINE_REGISTER(MonetizationDebugger)
void MonetizationDebugger::Describe(Engine::TypeBuilder<MonetizationDebugger>& t) {
    // Only the two shares of the screen are listed; OnCreate derives the button's rectangle from
    // them.
    t.Field("width", &MonetizationDebugger::width).Field("height", &MonetizationDebugger::height);
}

ENGINE_REGISTER(PreemptANRs)
void PreemptANRs::Describe(Engine::TypeBuilder<PreemptANRs>& t) {
    t.Method("OnTestButtonClicked", &PreemptANRs::OnTestButtonClicked);
}

ENGINE_REGISTER(EventSystemEnabler)
void EventSystemEnabler::Describe(Engine::TypeBuilder<EventSystemEnabler>& t) {
    t.Field("m_EventSystem", &EventSystemEnabler::m_EventSystem)
        .Field("m_InputModule", &EventSystemEnabler::m_InputModule);
}

}  // namespace Monetization::Runtime::Utilities
