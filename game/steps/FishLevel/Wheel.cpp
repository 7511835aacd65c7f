/*
 * Answers one press by closing itself to input and switching on an animator.
 */
#include "game/steps/FishLevel/Wheel.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Wheel)
void Wheel::Describe(Engine::TypeBuilder<Wheel>& t) {
    t.Field("nullAnim", &Wheel::nullAnim).Plays(Engine::Gesture::Tap, 0);
}

void Wheel::OnPress() {
    InputsHandler::OnPress();
    // Disabled first, so that further taps do not restart the step.
    Steps::DisableSelf(*this);
    nullAnim->SetEnabled(true);
}

}  // namespace Game
