/*
 * Replaces the whole pizza with the cutting clip on the press, then clears the first slot's object
 * by a delayed call. No part is declared in Describe and none is reported. The press closes the
 * collider, so the swap and the delayed call happen once per opening of the collider.
 */
#include "game/steps/PizzaMaker/CutPizza.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CutPizza)
void CutPizza::Describe(Engine::TypeBuilder<CutPizza>& t) {
    t.Field("DefPizza", &CutPizza::DefPizza)
        .Field("CutAnimation", &CutPizza::CutAnimation)
        .Method("HideCompletPizza", &CutPizza::HideCompletPizza)
        .Plays(Engine::Gesture::Tap, 0)
        .UsesSlot();
}

void CutPizza::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideImage();
    boxCollider2D->SetEnabled(false);
    CutAnimation->SetActive(true);
    DefPizza->SetActive(false);
    // The method is named by string, so this text must stay the same as the name registered in
    // Describe.
    Invoke("HideCompletPizza", 1.2f);
}

void CutPizza::HideCompletPizza() {
    // A cutter without a slot has nothing more to hide.
    const auto& slots = _positionHandler().PossiblePositions();
    if (!slots.empty()) slots.front()->Owner().SetActive(false);
}

}  // namespace Game
