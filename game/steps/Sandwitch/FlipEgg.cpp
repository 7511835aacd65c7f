/*
 * Runs the egg-turning step as a chain: press and release swap the sprite of the held spatula, and
 * the release switches on the flip animator. ShowTimer is not called from this code; it waits for
 * a call through its registered name. It then schedules CompletTheTask, which makes the step's
 * only report.
 */
#include "game/steps/Sandwitch/FlipEgg.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
constexpr int kHeldEggSpatulaOrder = 30;
}

ENGINE_REGISTER(FlipEgg)
void FlipEgg::Describe(Engine::TypeBuilder<FlipEgg>& t) {
    t.Field("PickShape", &FlipEgg::PickShape)
        .Field("dropShape", &FlipEgg::dropShape)
        .Field("thisSpoon", &FlipEgg::thisSpoon)
        .Field("FlipAnimation", &FlipEgg::FlipAnimation)
        .Field("isSecondEgg", &FlipEgg::isSecondEgg, "not read")
        .Field("Oil", &FlipEgg::Oil)
        .Method("ShowTimer", &FlipEgg::ShowTimer)
        .Reports(1)
        .RunsOnce()
        .Method("CompletTheTask", &FlipEgg::CompletTheTask)
        .Reports(1)
        .RunsOnce()
        .Plays(Engine::Gesture::Release, 0);
}

void FlipEgg::OnPress() {
    InputsHandler::OnPress();
    thisSpoon->sortingOrder = kHeldEggSpatulaOrder;
    thisSpoon->sprite = PickShape;
}

void FlipEgg::OnRelease() {
    InputsHandler::OnRelease();
    thisSpoon->sprite = dropShape;
    // The collider goes off with canDrag, so the hidden spatula cannot be pressed again and
    // restart the flip.
    boxCollider2D->SetEnabled(false);
    canDrag = false;
    HideImage();
    // An animator runs only on an active object, so both the object and the component are switched
    // on.
    FlipAnimation->Owner().SetActive(true);
    FlipAnimation->SetEnabled(true);
    Steps::FadeBy(*Oil, -0.5f, 0.5f);
}

void FlipEgg::ShowTimer() {
    Steps::ShowTaskTime(2);
    // Invoke finds the method by the name registered in Describe, so the two strings must match.
    Invoke("CompletTheTask", 2.1f);
}

void FlipEgg::CompletTheTask() {
    Steps::Report(*this);
}

}  // namespace Game
