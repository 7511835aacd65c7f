/*
 * One tap switches this handler off and enables the cap's Animator; from then on the clip carries
 * the step and nothing here waits for it.
 */
#include "game/steps/noodles/OpenOilCap.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OpenOilCap)
void OpenOilCap::Describe(Engine::TypeBuilder<OpenOilCap>& t) {
    t.Field("Opencap", &OpenOilCap::Opencap).Plays(Engine::Gesture::Tap, 0);
}

void OpenOilCap::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Opencap->SetEnabled(true);
}

}  // namespace Game
