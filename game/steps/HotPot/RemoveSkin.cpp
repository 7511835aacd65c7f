/*
 * Needs no field for its animator: the press looks it up on the component's own object, so an
 * Animator must sit there, disabled until the tap.
 */
#include "game/steps/HotPot/RemoveSkin.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(RemoveSkin)
void RemoveSkin::Describe(Engine::TypeBuilder<RemoveSkin>& t) {
    t.Plays(Engine::Gesture::Tap, 0);
}

void RemoveSkin::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Engine::Require(Owner().GetComponent<Engine::Animator>()).SetEnabled(true);
}

}  // namespace Game
