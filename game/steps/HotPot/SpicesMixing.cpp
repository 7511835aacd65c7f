/*
 * Turns a press into one animation start: the component switches itself off before enabling the
 * animator, so further presses do not restart the clip.
 */
#include "game/steps/HotPot/SpicesMixing.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(SpicesMixing)
void SpicesMixing::Describe(Engine::TypeBuilder<SpicesMixing>& t) {
    t.Field("MixingAnim", &SpicesMixing::MixingAnim).Plays(Engine::Gesture::Tap, 0);
}

void SpicesMixing::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    MixingAnim->SetEnabled(true);
}

}  // namespace Game
