/*
 * Plays the states of an AnimatorController on the component's object. An update resolves the
 * clips' paths if that is still to be done, advances the state's time, fires the events it passes,
 * takes at most one transition and writes the pose. Play, Restart and transitions all go through
 * Enter, which only records the new state; Step then fires its entry events. Parameter values and
 * bound targets are parallel to the controller's lists and rebuilt when the controller changes.
 * Event handlers can change the state, the controller or the enabled flag in the middle of an
 * update, so Step checks these after firing.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ActionGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// State entries one update applies when events keep playing other states; the rest wait a frame.
constexpr int kAnimatorMaxEntriesPerUpdate = 8;
// CurrentStateName returns a reference, so the answer for "no state" must outlive the call.
const std::string kAnimatorNoState;

}  // namespace

ENGINE_REGISTER(Animator)
void Animator::Describe(TypeBuilder<Animator>& t) {
    // Play is overloaded, so the cast picks the form that takes only a state name.
    t.ExecutionOrder(kExecutionOrder)
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Method("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::Play))
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetBoolTrue", &Animator::SetBoolTrue)
        .Method("SetBoolFalse", &Animator::SetBoolFalse)
        .Method("Rebind", &Animator::Rebind)
        .Method("Restart", &Animator::Restart);
}

// Brings the runtime data in line with the controller field, which can be assigned at any time. An
// unchanged controller costs one comparison; a new one discards state, bindings, parameter values
// and the record of reported errors. Returns false when there is no controller.
bool Animator::Prepared() {
    if (controller == prepared_) return prepared_ != nullptr;
    prepared_ = controller;
    state_ = -1;
    entryPending_ = false;
    bound_ = false;
    reported_.clear();
    values_.clear();
    targets_.clear();
    if (!prepared_) return false;
    // Triggers start unset whatever their default value says; only bools take it.
    for (const AnimatorParameter& p : prepared_->Parameters())
        values_.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue ? 1 : 0);
    targets_.resize(prepared_->Bindings().size());
    Enter(prepared_->DefaultState(), 0);
    return true;
}

// Only records the state; its events fire in a later pass of Step. The serial rises even when the
// same state is entered again, which is how FireEvents and Step notice that a handler called Play.
void Animator::Enter(int state, int64_t time) {
    state_ = state;
    time_ = time;
    // The leftover fraction of a microsecond belongs to the state being left.
    carry_ = 0;
    entryPending_ = true;
    ++serial_;
}

void Animator::OnEnable() {
    Prepared();
}

void Animator::OnUpdate() {
    if (!Prepared()) return;
    // Paths are looked up once and then kept, so objects that appear under a path later are picked
    // up only by Rebind.
    if (!bound_) Bind();
    Step(Time::DeltaMicros());
}

// The first pass either fires a pending entry or advances the time, not both, so a state played
// between updates shows its start time for one frame. Further passes run only for states entered
// during this update.
void Animator::Step(int64_t deltaMicros) {
    // A negative speed counts as zero: time stands still, but pending entries and transitions are
    // still handled.
    const double scale = speed > 0 ? static_cast<double>(speed) : 0.0;
    bool transitioned = false;
    for (int pass = 0; pass < kAnimatorMaxEntriesPerUpdate; ++pass) {
        const uint32_t serial = serial_;
        if (entryPending_) {
            entryPending_ = false;
            FireEvents(time_, time_, true);
        } else if (pass == 0) {
            const double stateSpeed = prepared_->States()[static_cast<size_t>(state_)].speed;
            const double advance = static_cast<double>(deltaMicros) * scale * stateSpeed + carry_;
            const auto ticks = static_cast<int64_t>(std::floor(advance));
            // Keeps the fraction so that slow playback does not drift. At half speed a frame of
            // 16667 gives 8333.5: the time moves 8333 now and, with the carried 0.5, 8334 on the
            // next such frame.
            carry_ = advance - static_cast<double>(ticks);
            const int64_t from = time_;
            time_ += ticks;
            if (ticks > 0) FireEvents(from, time_, false);
        } else {
            break;
        }
        // An event may have disabled the animator (it stays where that event put it) or replaced its
        // controller (the next update starts that one).
        if (!IsActiveAndEnabled() || prepared_ != controller) return;
        if (serial_ != serial) continue;  // an event played another state: enter it now
        // With one transition per update, two states whose conditions lead to each other alternate
        // from frame to frame instead of using up the passes here.
        if (transitioned || !TryTransition()) break;
        transitioned = true;
    }
    // Also reached when the passes run out; the pose is then that of the newest state, whose entry
    // events wait for the next update.
    ApplyPose();
}

// On entry, fires the events exactly at the start time; otherwise those after from, up to and
// including to. Leaving out from means that an event landing on a frame's end fires in that frame
// and not again in the next.
void Animator::FireEvents(int64_t from, int64_t to, bool entry) {
    const AnimatorState& state = prepared_->States()[static_cast<size_t>(state_)];
    const AnimationClip& clip = prepared_->ClipOf(state_);
    if (clip.events.empty()) return;
    const uint32_t serial = serial_;
    const int64_t length = clip.duration;
    // Passes of the clip the interval touches; a clip that does not loop has only the first.
    const int64_t firstPass = state.loop ? from / length : 0;
    // For a looping clip of 1000000, going from 900000 to 2100000 touches passes 0 to 2, so an
    // event at time 0 fires twice, at 1000000 and 2000000.
    const int64_t lastPass = state.loop ? to / length : 0;
    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        const int64_t base = pass * length;
        for (const AnimationEvent& event : clip.events) {
            const int64_t at = base + event.time;
            if (at > to) return;  // events are in time order, and later passes come later still
            if (entry ? at != from : at <= from) continue;
            Fire(clip, event);
            // A handler entered another state, so the rest of this clip's events no longer apply.
            if (serial_ != serial) return;
            if (!IsActiveAndEnabled()) {
                // Time goes back to the event that disabled the animator, so later events are
                // still ahead when it is enabled again.
                time_ = at;
                return;
            }
        }
    }
}

// Calls the method on every component of the object that has it, in component order, not just on
// the first.
void Animator::Fire(const AnimationClip& clip, const AnimationEvent& event) {
    SceneObject& object = Owner();
    bool handled = false;
    // Components added by a handler are not called for this event.
    const size_t count = object.ComponentCount();
    // The second bound is for handlers that remove components, which would leave count past the
    // end.
    for (size_t i = 0; i < count && i < object.ComponentCount(); ++i) {
        Component& target = object.ComponentAt(i);
        const MethodInfo* method = target.Type().FindMethod(event.method);
        if (!method) continue;
        handled = true;
        ActionGuard::Run(&target, event.action, [&] { method->invoke(target, event.arg); });
    }
    if (!handled && FirstReport('e', event.method))
        Log::Error("{}: animation event '{}' of clip '{}' ({}): no component of this object has that method",
                   DebugName(), event.method, clip.name, prepared_->Path());
}

// Takes the first transition in the controller's order that qualifies, enters its target and
// returns true.
bool Animator::TryTransition() {
    const auto& parameters = prepared_->Parameters();
    const int64_t length = prepared_->ClipOf(state_).duration;
    // Transitions from "Any" first, then those from the current state.
    for (int group = 0; group < 2; ++group) {
        for (const AnimatorTransition& t : prepared_->Transitions()) {
            const bool fromAny = t.from == AnimatorTransition::kAnyState;
            if (group == 0 ? !fromAny : t.from != state_) continue;
            // Without this, an "Any" transition on a bool that stays true would restart its own
            // target on every update.
            if (fromAny && t.to == state_ && !t.canTransitionToSelf) continue;
            // The exit time is in clip lengths, and a negative one means none. Since time_ is not
            // wrapped in looping states, 1.5 on a clip of 1000000 is reached once, at 1500000, and
            // stays reached from then on.
            if (t.exitTime >= 0 && time_ < std::llround(t.exitTime * static_cast<double>(length))) continue;
            // An empty condition list holds, so a transition can depend on its exit time alone.
            const bool holds = std::all_of(
                t.conditions.begin(), t.conditions.end(),
                [&](const AnimatorCondition& c) { return (values_[c.parameter] != 0) == c.value; });
            if (!holds) continue;
            // Only the transition taken uses up its triggers; those of transitions passed over
            // stay set.
            for (const AnimatorCondition& c : t.conditions)
                if (parameters[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0;
            Enter(t.to, 0);
            return true;
        }
    }
    return false;
}

void Animator::ApplyPose() {
    const AnimatorController* applying = prepared_;
    const AnimatorState& state = applying->States()[static_cast<size_t>(state_)];
    const AnimationClip& clip = applying->ClipOf(state_);
    // At time 2300000 in a clip of 1000000, a looping state samples 300000, while any other holds
    // the end at 1000000.
    const int64_t local = state.loop ? time_ % clip.duration : std::min(time_, clip.duration);
    float v[4];
    for (const AnimationTrack& track : clip.tracks) {
        // A write may run game code (activation) that replaces the controller.
        if (prepared_ != applying || track.binding >= targets_.size()) return;
        const BoundTarget& target = targets_[track.binding];
        SceneObject* object = target.object.Get();
        // Bind has already warned about a path it could not find, so its tracks are skipped
        // quietly.
        if (!object) continue;
        Transform& transform = object->GetTransform();
        SpriteRenderer* renderer = target.renderer.Get();
        switch (track.property) {
            case AnimatedProperty::LocalPosition:
            case AnimatedProperty::LocalScale: {
                track.Sample(local, v);
                const bool position = track.property == AnimatedProperty::LocalPosition;
                Vector3 p = position ? transform.LocalPosition() : transform.LocalScale();
                p.x = v[0];
                p.y = v[1];
                if (track.writesZ) p.z = v[2];
                if (position)
                    transform.SetLocalPosition(p);
                else
                    transform.SetLocalScale(p);
                break;
            }
            case AnimatedProperty::LocalPositionX:
            case AnimatedProperty::LocalPositionY: {
                track.Sample(local, v);
                // Reads the current position and replaces one axis, which leaves the other to
                // another track or to game code.
                Vector3 p = transform.LocalPosition();
                (track.property == AnimatedProperty::LocalPositionX ? p.x : p.y) = v[0];
                transform.SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::LocalRotation:
                track.Sample(local, v);
                transform.SetLocalEulerZ(v[0]);
                break;
            case AnimatedProperty::SpriteColor:
                if (!renderer) break;
                track.Sample(local, v);
                renderer->color = {v[0], v[1], v[2], v[3]};
                break;
            case AnimatedProperty::SpriteAlpha:
                if (!renderer) break;
                track.Sample(local, v);
                renderer->color.a = v[0];
                break;
            case AnimatedProperty::Sprite:
                if (renderer) renderer->sprite = track.KeyAt(local).sprite;
                break;
            case AnimatedProperty::Active: {
                const bool active = track.KeyAt(local).value[0] != 0;
                // Written only on a change, since activation can run game code.
                if (object->ActiveSelf() != active) object->SetActive(active);
                break;
            }
        }
    }
}

// Fills one target per distinct path, so tracks that share a path share its lookup. An empty path
// is the animator's own object. A missing object or renderer gives a warning and a null target,
// and the other targets still work.
void Animator::Bind() {
    bound_ = true;
    SceneObject& self = Owner();
    const auto& bindings = prepared_->Bindings();
    for (size_t i = 0; i < bindings.size() && i < targets_.size(); ++i) {
        const AnimationBinding& b = bindings[i];
        SceneObject* object = b.path.empty() ? &self : self.Find(b.path);
        SpriteRenderer* renderer =
            object && b.needsSpriteRenderer ? object->GetComponent<SpriteRenderer>() : nullptr;
        targets_[i].object = object;
        targets_[i].renderer = renderer;
        if (!object)
            Log::Warning("{}: {} animates '{}', which is not under this object", DebugName(),
                         prepared_->Path(), b.path);
        else if (b.needsSpriteRenderer && !renderer)
            Log::Warning("{}: {} animates the sprite of '{}', which has no SpriteRenderer", DebugName(),
                         prepared_->Path(), object->Path());
    }
}

// For use after the objects below this one have changed; the state, its time and the parameters
// stay as they are. Prepared runs first so that the targets match the current controller.
void Animator::Rebind() {
    if (Prepared() && HasOwner()) Bind();
}

// Leaves the animator enabled even if it was disabled before. Without a controller that is all it
// does.
void Animator::Restart() {
    // Off and on again, so that an enabled animator is restarted the same way as a disabled one.
    SetEnabled(false);
    if (Prepared()) {
        const auto& parameters = prepared_->Parameters();
        // Back to the defaults, so that a leftover trigger or bool cannot move the animator
        // straight out of its default state.
        for (size_t i = 0; i < parameters.size(); ++i)
            values_[i] =
                parameters[i].type == AnimatorParameterType::Bool && parameters[i].defaultValue ? 1 : 0;
        Enter(prepared_->DefaultState(), 0);
    }
    SetEnabled(true);
}

// Takes effect in the next update, or in the current one when called from an animation event. The
// start time is in clip lengths: 0.5 of a clip of 2000000 starts at 1000000, and events before
// that point do not fire. An unknown name is reported and leaves the current state playing.
void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Prepared()) {
        if (FirstReport('c', {}))
            Log::Error("{}: Play(\"{}\"): the animator has no controller", DebugName(), state);
        return;
    }
    const int s = prepared_->FindState(state);
    if (s < 0) {
        if (FirstReport('s', state))
            Log::Error("{}: Play(\"{}\"): {} has no such state", DebugName(), state, prepared_->Path());
        return;
    }
    const double start = normalizedTime > 0 ? static_cast<double>(normalizedTime) : 0.0;
    Enter(s, std::llround(start * static_cast<double>(prepared_->ClipOf(s).duration)));
}

const std::string& Animator::CurrentStateName() const {
    return prepared_ && state_ >= 0 ? prepared_->States()[static_cast<size_t>(state_)].name
                                    : kAnimatorNoState;
}

bool Animator::IsInState(std::string_view state) const {
    return prepared_ && state_ >= 0 && prepared_->States()[static_cast<size_t>(state_)].name == state;
}

const AnimationClip* Animator::CurrentClip() const {
    return prepared_ && state_ >= 0 ? &prepared_->ClipOf(state_) : nullptr;
}

// Counts whole passes too: a looping state halfway through its third pass gives 2.5.
float Animator::CurrentStateNormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    return clip ? static_cast<float>(static_cast<double>(time_) / static_cast<double>(clip->duration)) : 0.0f;
}

float Animator::ClipLength() const {
    const AnimationClip* clip = CurrentClip();
    return clip ? clip->Length() : 0.0f;
}

// Finds a parameter's index, or returns -1 if the name is unknown or is a bool where a trigger is
// wanted, or the reverse. It looks at the prepared controller only, so the setters call Prepared
// first.
int Animator::Parameter(std::string_view name, bool trigger, const char* action) const {
    if (!prepared_) {
        if (FirstReport('c', {}))
            Log::Error("{}: {}(\"{}\"): the animator has no controller", DebugName(), action, name);
        return -1;
    }
    const int p = prepared_->FindParameter(name);
    const bool isTrigger =
        p >= 0 && prepared_->Parameters()[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger;
    if (p >= 0 && isTrigger == trigger) return p;
    if (FirstReport('p', name)) {
        if (p < 0)
            Log::Error("{}: {}(\"{}\"): {} has no such parameter", DebugName(), action, name,
                       prepared_->Path());
        else
            Log::Error("{}: {}(\"{}\"): that parameter of {} is a {}", DebugName(), action, name,
                       prepared_->Path(), isTrigger ? "trigger" : "bool");
    }
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Without this, a value set right after assigning a controller would be looked up in the old
    // one and lost at the next update.
    Prepared();
    if (const int p = Parameter(name, false, "SetBool"); p >= 0)
        values_[static_cast<size_t>(p)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int p = Parameter(name, false, "GetBool");
    return p >= 0 && values_[static_cast<size_t>(p)] != 0;
}

// The trigger stays set until a transition that tests it is taken or ResetTrigger, Restart or a
// new controller clears it, so it can take effect many frames later.
void Animator::SetTrigger(std::string_view name) {
    Prepared();
    if (const int p = Parameter(name, true, "SetTrigger"); p >= 0) values_[static_cast<size_t>(p)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    Prepared();
    if (const int p = Parameter(name, true, "ResetTrigger"); p >= 0) values_[static_cast<size_t>(p)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int p = Parameter(name, true, "IsTriggerSet");
    return p >= 0 && values_[static_cast<size_t>(p)] != 0;
}

// True the first time a kind and name come up for this controller, which keeps a mistake repeated
// every frame from filling the log. Entries are the kind letter followed by the name, such as
// "pJump" for a parameter; the comparison builds no string, so repeated reports allocate nothing.
bool Animator::FirstReport(char kind, std::string_view name) const {
    for (const std::string& r : reported_)
        if (r.size() == name.size() + 1 && r[0] == kind && std::string_view(r).substr(1) == name)
            return false;
    std::string key(1, kind);
    key += name;
    reported_.push_back(std::move(key));
    return true;
}

}  // namespace Engine
