/*
 * Locks and hides the stick on release, then shows AnimObj and enables its animator.
 */
#include "game/steps/Lobster/DirtStick.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(DirtStick)
void DirtStick::Describe(Engine::TypeBuilder<DirtStick>& t) {
    t.Field("AnimObj", &DirtStick::AnimObj).Plays(Engine::Gesture::Release, 0).Target("AnimObj");
}

void DirtStick::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    AnimObj->SetActive(true);
    // The animator is looked up on AnimObj itself and required, so the object must carry one; its
    // enabled flag is separate from the object's active state.
    Engine::Require(AnimObj->GetComponent<Engine::Animator>()).SetEnabled(true);
}

}  // namespace Game
