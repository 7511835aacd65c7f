/*
 * Puts the stove's own grill object in place of the dragged one when a release finds the slot,
 * then reports without waiting for an animation.
 */
#include "game/steps/FishLevel/MoveGrillToStove.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MoveGrillToStove)
void MoveGrillToStove::Describe(Engine::TypeBuilder<MoveGrillToStove>& t) {
    t.Field("GrillOnStove", &MoveGrillToStove::GrillOnStove).Plays(Engine::Gesture::DragToSlot, 1);
}

void MoveGrillToStove::OnRelease() {
    InputsHandler::OnRelease();
    // A miss leaves the carried grill enabled, with no sound played and nothing reported by this
    // method.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    GrillOnStove->SetActive(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Steps::HideByScale(GetTransform());
    Steps::Report(*this);
}

}  // namespace Game
