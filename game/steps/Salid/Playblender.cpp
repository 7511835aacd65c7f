/*
 * Drives the fill bar from the animator's progress, with isHolding as the switch. OnPress starts
 * the buzz, the looping sound and the animator and sets the flag; OnUpdate copies the progress
 * while it is set; OnComplete stops them and clears it. No release handler here clears the flag,
 * so lifting the finger changes nothing.
 */
#include "game/steps/Salid/Playblender.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Playblender)
void Playblender::Describe(Engine::TypeBuilder<Playblender>& t) {
    t.Field("AnimationEffect", &Playblender::AnimationEffect)
        .Field("fillbar", &Playblender::fillbar)
        .Field("isAnimationComplet", &Playblender::isAnimationComplet)
        .Field("isHolding", &Playblender::isHolding)
        .Method("OnComplete", &Playblender::OnComplete)
        .Reports(1)
        .RunsOnce()
        .MustBeCalled()
        .Plays(Engine::Gesture::Tap, 0);
}

void Playblender::OnStart() {
    InputsHandler::OnStart();
    fillbar->fillAmount = 0;
}

void Playblender::OnPress() {
    InputsHandler::OnPress();
    Vibration().PlayloopVibration();
    Audio().PlayLoopingSound(EffectSound, 1);
    AnimationEffect->SetEnabled(true);
    isHolding = true;
    HideHints();
}

void Playblender::OnUpdate() {
    if (!isHolding) return;
    // Keeps the bar within 0 and 1: a time of 0.4 fills 0.4 of it, and 1.3 just fills it.
    fillbar->fillAmount = std::clamp(AnimationEffect->CurrentStateNormalizedTime(), 0.0f, 1.0f);
}

void Playblender::OnComplete() {
    // Lets only the first call through, so a repeated call cannot report a second part.
    if (isAnimationComplet) return;
    isAnimationComplet = true;
    Vibration().StopVibration();
    Audio().StopSound(AudioType::Loop);
    HideHints();
    AnimationEffect->SetEnabled(false);
    isHolding = false;
    // The run is over: a later press must not start the sound and the buzz again with nothing to stop
    // them.
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
