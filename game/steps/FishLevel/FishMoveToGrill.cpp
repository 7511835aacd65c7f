/*
 * Replaces the carried fish with the one on the grill when a release finds the slot, then reports
 * in the same call.
 */
#include "game/steps/FishLevel/FishMoveToGrill.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(FishMoveToGrill)
void FishMoveToGrill::Describe(Engine::TypeBuilder<FishMoveToGrill>& t) {
    t.Field("FishOnGril", &FishMoveToGrill::FishOnGril).Plays(Engine::Gesture::DragToSlot, 1);
}

void FishMoveToGrill::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    HideImage();
    FishOnGril->SetActive(true);
    Steps::DisableSelf(*this);
    // Played only after a hit, with the EffectSound inherited from the base class, so a miss makes
    // no placing sound here.
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Steps::Report(*this);
}

}  // namespace Game
