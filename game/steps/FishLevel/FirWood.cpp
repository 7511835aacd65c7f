/*
 * Turns a release over the slot into a lit fire and a running grill animation, and finishes its
 * own step in the same call.
 */
#include "game/steps/FishLevel/FirWood.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(FirWood)
void FirWood::Describe(Engine::TypeBuilder<FirWood>& t) {
    t.Field("FirAnim", &FirWood::FirAnim)
        .Field("FryAnim", &FirWood::FryAnim)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void FirWood::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    FirAnim->SetActive(true);
    FryAnim->SetEnabled(true);
    Steps::HideByScale(GetTransform());
    // Reported at once, without waiting for the grilling; the 1 given to Plays matches this single
    // call.
    Steps::Report(*this);
}

}  // namespace Game
