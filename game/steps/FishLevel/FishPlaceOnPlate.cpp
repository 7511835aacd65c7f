/*
 * Trades the dragged fish for the served one when a release finds the slot.
 */
#include "game/steps/FishLevel/FishPlaceOnPlate.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(FishPlaceOnPlate)
void FishPlaceOnPlate::Describe(Engine::TypeBuilder<FishPlaceOnPlate>& t) {
    t.Field("plateFishAnim", &FishPlaceOnPlate::plateFishAnim).Plays(Engine::Gesture::DragToSlot, 0);
}

void FishPlaceOnPlate::OnRelease() {
    InputsHandler::OnRelease();
    // Without this exit, a fish let go anywhere would be served.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    Steps::HideByScale(GetTransform());
    // Activating the object is this step's last action; the 0 given to Plays goes with the absence
    // of a Report call here.
    plateFishAnim->SetActive(true);
}

}  // namespace Game
