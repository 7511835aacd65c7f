/*
 * Turns a single tap into the start of the machine; the 0 parts declared in Describe match the
 * absence of a report here.
 */
#include "game/steps/Fries/MachineWorking.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MachineWorking)
void MachineWorking::Describe(Engine::TypeBuilder<MachineWorking>& t) {
    t.Field("Anim_obj", &MachineWorking::Anim_obj).Plays(Engine::Gesture::Tap, 0);
}

void MachineWorking::OnPress() {
    InputsHandler::OnPress();
    // Disabled first, so the lever works once.
    Steps::DisableSelf(*this);
    Anim_obj->SetEnabled(true);
}

}  // namespace Game
