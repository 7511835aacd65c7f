/*
 * Swaps the whole fish for its cutting animation when the cleaver is released over its slot.
 */
#include "game/steps/FishLevel/CutFish.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CutFish)
void CutFish::Describe(Engine::TypeBuilder<CutFish>& t) {
    t.Field("Anim", &CutFish::Anim).Field("Fish", &CutFish::Fish).Plays(Engine::Gesture::DragToSlot, 0);
}

void CutFish::OnRelease() {
    InputsHandler::OnRelease();
    // On a miss, the uncut fish and the cleaver's picture are left as they are.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    // Only the animator component is switched on, whereas the fish is deactivated as a whole
    // object.
    Anim->SetEnabled(true);
    Fish->SetActive(false);
    HideImage();
}

}  // namespace Game
