#pragma once
// Animator: plays the states of an AnimatorController on its object and the objects under it.
//
// Playing: `enabled` is playing. The animator advances only while active and enabled, in its OnUpdate,
// on scaled time (the game clock's delta x `speed` x the state's speed). Disabling it, or deactivating
// its object, freezes the state where it is; enabling it resumes from there. Animators update after the
// game's own components (execution order kExecutionOrder), so parameters set and states played in a
// frame's OnUpdate take effect in that frame.
//
// Starting: the first OnEnable enters the default state at time 0 (so the state is known right after
// the scene load); every state entry, including Play, is applied by the next update without advancing:
// that update writes the pose at the entry time and fires the events placed exactly there. Later updates
// advance, then write the pose. The first rendered frame of a scene therefore shows the pose at time 0.
//
// Time: a state's time counts from its entry and does not stop at the clip's end. Normalized time is
// that time over the clip's length: 1 at the end of the first pass, over 1 after the end of a clip that
// does not loop (which then holds its last pose), 2.5 halfway through the third pass of a looping clip.
//
// Each update, in order: the entry or the advance (with its events), at most one transition (see
// AnimatorController; the new state is entered at once, its events at 0 fire), then the pose.
//
// Events: an event at time t fires each time playback passes t: once per pass of a looping clip (a
// frame spanning several passes fires each of them), once for a clip that does not loop; an event at the
// very end fires when the end is reached. Events of one frame fire in time order. Firing calls the
// registered method of that name on every component of the animator's object that has one, each call
// guarded on its own; a name no component has is logged once per animator. An event that plays another
// state ends the old state's events for that frame and the new state is entered in the same update; one
// that disables the animator freezes it at that event.
//
// Bindings: the tracks' objects are found by path on the first update and kept as safe handles, so a
// destroyed target is skipped; Rebind() looks them up again (after objects were added or renamed).
// Frame work allocates nothing: the binding table and the parameter values are sized when the
// controller is first used.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class AnimationClip;
class AnimatorController;
class SceneObject;
class SpriteRenderer;
struct AnimationEvent;

class Animator : public Component {
    ENGINE_COMPONENT(Animator, Component)
    static void Describe(TypeBuilder<Animator>& t);

    static constexpr int kExecutionOrder = 100;

    Animator() = default;
    // A copy carries the designer fields; its playback starts afresh.
    Animator(const Animator& o) : Component(o), controller(o.controller), speed(o.speed) {}

    // Assigning another controller restarts the animator in the new one's default state at the next
    // update (or the next call below).
    const AnimatorController* controller = nullptr;
    // Multiplies every state's speed; below 0 counts as 0.
    float speed = 1;

    // Enters a state at a normalized time (the entry is applied by the next update); an unknown name is
    // logged (once per name) and ignored.
    void Play(std::string_view state, float normalizedTime);
    void Play(std::string_view state) { Play(state, 0); }
    // Empty when there is no controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const;
    // The current state's normalized time (see above); 0 when there is no state.
    float CurrentStateNormalizedTime() const;
    // The length in seconds of the current state's clip; 0 when there is no state.
    float ClipLength() const;
    const AnimationClip* CurrentClip() const;

    // Parameters by name; an unknown name, or one of the other type, is logged once and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or until it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Looks up the animated objects again.
    void Rebind();
    // Plays again from the beginning: the default state at time 0 (applied by the next update, which
    // fires the events at 0 again), the bool parameters at their defaults and no trigger set, and the
    // animator enabled (it may have been disabled or paused).
    void Restart();

    void OnEnable() override;
    void OnUpdate() override;

private:
    struct BoundTarget {
        Ref<SceneObject> object;
        Ref<SpriteRenderer> renderer;
    };

    // Registered for data: events and designer-bound calls take one string argument.
    void SetBoolTrue(std::string_view name) { SetBool(name, true); }
    void SetBoolFalse(std::string_view name) { SetBool(name, false); }

    bool Prepared();
    void Enter(int state, int64_t time);
    void Step(int64_t deltaMicros);
    // Fires the events in (from, to], or those exactly at `from` for an entry.
    void FireEvents(int64_t from, int64_t to, bool entry);
    void Fire(const AnimationClip& clip, const AnimationEvent& event);
    bool TryTransition();
    void ApplyPose();
    void Bind();
    int Parameter(std::string_view name, bool trigger, const char* action) const;
    // True the first time a problem of this kind with this name comes up; later ones are not logged.
    bool FirstReport(char kind, std::string_view name) const;

    const AnimatorController* prepared_ = nullptr;
    int state_ = -1;
    int64_t time_ = 0;  // microseconds since the state's entry, not wrapped
    double carry_ = 0;  // the part of a microsecond the speed left over
    bool entryPending_ = false;
    bool bound_ = false;
    uint32_t serial_ = 0;  // changes with every state entry
    std::vector<uint8_t> values_;
    std::vector<BoundTarget> targets_;
    // What was already logged (unknown event methods and parameters), so that it is logged once.
    mutable std::vector<std::string> reported_;
};

}  // namespace Engine
