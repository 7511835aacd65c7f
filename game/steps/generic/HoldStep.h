#pragma once
// HoldStep: progress runs only while the object is held: its animator plays the action, the fill bar
// follows the clip's normalized time, and when the clip's end has called OnComplete a release finishes
// the step: the tool takes its new sprite, slides out and reports one part. Dish scripts of this shape
// derive from it and add what they show while held.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Sprite;
class Transform;
class UiImage;
}  // namespace Engine

namespace Game {

class HoldStep : public InputsHandler {
    ENGINE_COMPONENT(HoldStep, InputsHandler)
    static void Describe(Engine::TypeBuilder<HoldStep>& t);

    Engine::Ref<Engine::Animator> Mixing;
    Engine::Ref<Engine::Transform> Beater;
    Engine::Ref<Engine::UiImage> fillbar;
    const Engine::Sprite* ToolShape = nullptr;
    float BackValue = 10;
    bool isAnimationComplet = false;
    bool isHolding = false;

    void OnStart() override;
    void OnPress() override;
    void OnUpdate() override;
    void OnRelease() override;
    // The clip's end.
    void OnComplete();

protected:
    // What a particular hold step adds while it is held (particles, a second sound).
    virtual void OnHoldBegin() {}
    virtual void OnHoldEnd() {}
    // After a release before the end: show the hints again (true) or keep them hidden.
    virtual bool ShowsHintsAfterEarlyRelease() const { return true; }

private:
    Engine::Sequence Finish();
};

}  // namespace Game
