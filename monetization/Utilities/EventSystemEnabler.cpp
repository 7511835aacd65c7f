/*
 * Lets the first live enabler switch its event system and input module on, while one enabled later
 * switches its own pair off.
 */
#include "monetization/Utilities/EventSystemEnabler.h"

#include "engine/reflection/TypeBuilder.h"

namespace Monetization::Runtime::Utilities {

EventSystemEnabler* EventSystemEnabler::Current() {
    EventSystemEnabler* c = current_.Get();
    return c && c->IsLive() ? c : nullptr;
}

void EventSystemEnabler::OnEnable() {
    const bool becomeCurrent = Current() == nullptr;
    SetPair(becomeCurrent);
    if (becomeCurrent) current_ = Engine::Ref<EventSystemEnabler>(this);
}

void EventSystemEnabler::OnDisable() {
    // Only the current holder clears the reference, so disabling a duplicate leaves the active one
    // in place.
    if (current_.Get() == this) current_ = {};
}

void EventSystemEnabler::SetPair(bool enabled) {
    if (Engine::Component* e = m_EventSystem.Get()) e->SetEnabled(enabled);
    if (Engine::Component* m = m_InputModule.Get()) m->SetEnabled(enabled);
}

}  // namespace Monetization::Runtime::Utilities
