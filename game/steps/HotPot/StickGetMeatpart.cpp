/*
 * Runs the base release handling, then enables the animator and hides the picture, with no slot
 * check and no switching off of itself.
 */
#include "game/steps/HotPot/StickGetMeatpart.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(StickGetMeatpart)
void StickGetMeatpart::Describe(Engine::TypeBuilder<StickGetMeatpart>& t) {
    t.Field("AnimObj", &StickGetMeatpart::AnimObj).Plays(Engine::Gesture::Release, 0);
}

void StickGetMeatpart::OnRelease() {
    InputsHandler::OnRelease();
    AnimObj->SetEnabled(true);
    HideImage();
}

}  // namespace Game
