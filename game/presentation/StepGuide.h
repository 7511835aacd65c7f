#pragma once
// StepGuide: what a new player needs to know about the current step, beside the level's own hints.
//
// - Beside the progress bar's percentage, which step this is: "Step 3 of 8" (stepLabel).
// - At the start of each step, once its transition is over, the step's TaskName as a short
//   instruction line (instruction, instructionText) for instructionSeconds.
// - While the player has not touched the screen for idleSeconds, a gesture cue on the step's object
//   that takes input, read from the tool metadata of its script's type (its gesture, target and done
//   fields, as the autoplay reads them): a tap pulse on the object (the ring alone), a hand dragging
//   from the object to its target slot, a press-and-hold with a ring that fills, a hand rubbing to and
//   fro.
// - When a hold is done while the finger still holds (the step ends only on release), a release cue:
//   a glow on the hold's bar (or the object when it has none) and the hand lifting away.
//
// The cue is drawn in the UI (hand, ring and glow are images under this object, at the canvas
// origin) and animated from the frame clock, so a frame allocates nothing; the step's objects are
// looked at a few times a second. Nothing shows while the game's time scale is 0 (a pause or an
// advertisement).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Gesture.h"

namespace Engine {
class SceneObject;
class Transform;
class UiImage;
class UiText;
}  // namespace Engine

namespace Game {

class TimeManager;

class StepGuide : public Engine::Component {
    ENGINE_COMPONENT(StepGuide, Engine::Component)
    static void Describe(Engine::TypeBuilder<StepGuide>& t);

    Engine::Ref<Engine::UiText> stepLabel;
    Engine::Ref<Engine::SceneObject> instruction;
    Engine::Ref<Engine::UiText> instructionText;
    // The pointing hand (its fingertip at its pivot), the ring under it and the release glow.
    Engine::Ref<Engine::UiImage> hand;
    Engine::Ref<Engine::UiImage> ring;
    Engine::Ref<Engine::UiImage> glow;
    // Cues show only while the level's countdown runs (not under the end panels or the extra-time offer).
    Engine::Ref<TimeManager> levelTimer;
    // The wipe between steps: a step has come in once it is gone.
    Engine::Ref<Engine::SceneObject> transitionPanel;
    float idleSeconds = 2.5f;
    float instructionSeconds = 2.5f;

    // What the cue shows now (tools and tests read it).
    enum class Cue : uint8_t { None, Tap, Drag, Hold, Rub, Release };
    Cue Showing() const { return cue_; }

    void OnEnable() override;
    void OnUpdate() override;

private:
    // The step's object a player plays next, where it is and where its gesture goes (canvas units).
    bool FindTarget(Engine::SceneObject& step);
    void Show(Cue cue, double t);
    void HideCue();
    Engine::Vector2 ToCanvas(Engine::Vector2 screen) const;

    std::vector<Engine::SceneObject*> walk_;
    Engine::Ref<Engine::Component> script_;
    Engine::Gesture gesture_ = Engine::Gesture::None;
    Engine::Vector2 from_, to_, barAt_;
    bool hasBar_ = false;
    Cue cue_ = Cue::None;
    int step_ = -1;
    bool wasInTransition_ = false;
    double idleSince_ = 0;
    double instructionUntil_ = 0;
    double nextLook_ = 0;
    double cueSince_ = 0;
};

}  // namespace Game
