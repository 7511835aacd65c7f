/*
 * Hands over from the dragged knife to the cutting animation once a release finds the slot.
 */
#include "game/steps/FishLevel/FishKnif.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(FishKnif)
void FishKnif::Describe(Engine::TypeBuilder<FishKnif>& t) {
    t.Field("Anim", &FishKnif::Anim).Plays(Engine::Gesture::DragToSlot, 0);
}

void FishKnif::OnRelease() {
    InputsHandler::OnRelease();
    // Everything below depends on a hit; after a miss the knife stays enabled and visible.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    Anim->SetEnabled(true);
    HideImage();
}

}  // namespace Game
