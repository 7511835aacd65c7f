#pragma once
// EventSystemEnabler: keeps exactly one UI event system alive. When its object is enabled and no other
// event system is current, its own pair (event system and input module) is enabled and becomes the
// current one; otherwise the pair is disabled. A panel template carrying it works in scenes with and
// without an event system of their own.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Monetization::Runtime::Utilities {

class EventSystemEnabler : public Engine::Component {
    ENGINE_COMPONENT(EventSystemEnabler, Engine::Component)
    static void Describe(Engine::TypeBuilder<EventSystemEnabler>& t);

    Engine::Ref<Engine::Component> m_EventSystem;
    Engine::Ref<Engine::Component> m_InputModule;

    // The enabler whose pair is the scene's event system, or null.
    static EventSystemEnabler* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPair(bool enabled);
    static inline Engine::Ref<EventSystemEnabler> current_;
};

}  // namespace Monetization::Runtime::Utilities
