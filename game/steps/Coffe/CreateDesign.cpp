/*
 * Reports twice, once for the tap and once for the finished drawing. OnPress locks the item and
 * enables the animator; ShowEffect, registered by name, stops the animator and starts Bounce,
 * which sends the second report.
 */
#include "game/steps/Coffe/CreateDesign.h"

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Wait;

ENGINE_REGISTER(CreateDesign)
void CreateDesign::Describe(Engine::TypeBuilder<CreateDesign>& t) {
    t.Field("CoffeDesingAnim", &CreateDesign::CoffeDesingAnim)
        .Field("CoffeCup", &CreateDesign::CoffeCup)
        .Method("ShowEffect", &CreateDesign::ShowEffect)
        .Reports(1)
        .Plays(Engine::Gesture::Tap, 1);
}

void CreateDesign::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideHints();
    boxCollider2D->SetEnabled(false);
    CoffeDesingAnim->SetEnabled(true);
    Steps::HideByScale(GetTransform());
    Steps::Report(*this);
}

void CreateDesign::ShowEffect() {
    CoffeDesingAnim->SetEnabled(false);
    HideHints();
    StartSequence(Bounce());
}

Engine::Sequence CreateDesign::Bounce() {
    co_await Wait(0.1f);
    // The bounce goes on after the step: nothing ends it.
    Engine::Tween::LocalJump(*CoffeCup, CoffeCup->LocalPosition(), 1, 1, 1).SetLoops(-1);
    // A fixed wait, because a tween that loops forever has no end to wait for; the cup is still
    // jumping when the report goes out.
    co_await Wait(2);
    Steps::Report(*this);
}

}  // namespace Game
