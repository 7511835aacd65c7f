/*
 * Ties a looping sound and vibration to a held stirring clip. OnPress starts all three, OnRelease
 * stops them, and CheckComplete, registered by name, locks the item and reports.
 */
#include "game/steps/Coffe/Mixing.h"

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Mixing)
void Mixing::Describe(Engine::TypeBuilder<Mixing>& t) {
    t.Field("MixingAnimation", &Mixing::MixingAnimation)
        .Field("isComplete", &Mixing::isComplete)
        .Method("CheckComplete", &Mixing::CheckComplete)
        .Reports(1)
        .Plays(Engine::Gesture::Hold, 0)
        .DoneWhen("isComplete");
}

void Mixing::OnPress() {
    InputsHandler::OnPress();
    // No progress is kept between presses: a release halfway means stirring from the start again.
    Steps::Restart(*MixingAnimation);
    Audio().PlayLoopingSound(EffectSound, 1);
    Vibration().PlayloopVibration();
}

void Mixing::OnRelease() {
    InputsHandler::OnRelease();
    MixingAnimation->SetEnabled(false);
    Audio().StopSound(AudioType::Loop);
    Vibration().StopVibration();
}

void Mixing::CheckComplete() {
    // DoneWhen names this field in Describe, so a rename must change both.
    isComplete = true;
    canDrag = false;
    boxCollider2D->SetEnabled(false);
    Steps::Report(*this);
}

}  // namespace Game
