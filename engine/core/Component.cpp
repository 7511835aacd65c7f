/*
 * Connects a component to the engine's services. Enabling goes through the World while the object
 * is in a scene, and sequences and named delayed calls go to the current Scheduler, which must
 * exist by then.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Scheduler.h"

namespace Engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (World* w = World::CurrentOrNull(); w && owner_ && owner_->GetScene())
        w->SetEnabled(*this, enabled);
    else
        enabled_ = enabled;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

std::string Component::DebugName() const {
    return (owner_ ? owner_->Path() : std::string("(no object)")) + " (" + Type().name + ")";
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // The enabled flag is not checked: a disabled component on an active object can still start
    // one. A refusal returns an empty handle.
    if (!owner_ || !owner_->ActiveInHierarchy() || destroyed_) return {};
    return Scheduler::Current().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    Scheduler::Current().Stop(handle);
}
void Component::StopAllSequences() {
    Scheduler::Current().StopOwner(*this);
}

void Component::Invoke(std::string_view method, float delaySeconds) {
    // An unknown name is logged and otherwise ignored; nothing is thrown here.
    if (!Scheduler::Current().Invoke(*this, method, delaySeconds))
        Log::Error("Invoke: {} has no method '{}'", DebugName(), method);
}
void Component::CancelInvoke(std::string_view method) {
    Scheduler::Current().CancelInvoke(*this, method);
}
void Component::CancelInvokes() {
    Scheduler::Current().CancelInvokes(*this);
}
bool Component::IsInvoking(std::string_view method) const {
    return Scheduler::Current().IsInvoking(*this, method);
}

}  // namespace Engine
