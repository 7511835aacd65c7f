/*
 * Starts the machine's clip from a single tap: the switch disables itself first, so repeated taps
 * do not reach it, and then enables the Animator.
 */
#include "game/steps/pasta/OffOnDoughMachine.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OffOnDoughMachine)
void OffOnDoughMachine::Describe(Engine::TypeBuilder<OffOnDoughMachine>& t) {
    t.Field("OffMachineBtn", &OffOnDoughMachine::OffMachineBtn)
        .Field("AnimObj", &OffOnDoughMachine::AnimObj)
        .Plays(Engine::Gesture::Tap, 0);
}

void OffOnDoughMachine::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    AnimObj->SetEnabled(true);
}

}  // namespace Game
