/*
 * Grinds for a fixed time after one tap. OnPress turns the knob, starts the stream and locks the
 * item; Grind then runs sound, vibration and both levels together, stops them and reports 3.5 s
 * after the tap.
 */
#include "game/steps/Coffe/OnBlender.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(OnBlender)
void OnBlender::Describe(Engine::TypeBuilder<OnBlender>& t) {
    t.Field("lequidInBowl", &OnBlender::lequidInBowl)
        .Field("lequidInJug", &OnBlender::lequidInJug)
        .Field("lequidParticles", &OnBlender::lequidParticles)
        .Plays(Engine::Gesture::Tap, 1);
}

void OnBlender::OnPress() {
    InputsHandler::OnPress();
    Tween::LocalRotate(GetTransform(), -55, 0.5f);
    lequidParticles->SetEnabled(true);
    Steps::DisableSelf(*this);
    StartSequence(Grind());
}

Engine::Sequence OnBlender::Grind() {
    Vibration().PlayloopVibration();
    Audio().PlayLoopingSound(EffectSound, 1);
    // Both tweens last as long as the wait below, so the bowl is full and the jug's content is
    // down just as the stream stops.
    Tween::Scale(lequidInBowl->GetTransform(), 1, 3);
    Tween::MoveY(lequidInJug->GetTransform(), -0.5f, 3);
    co_await Wait(3);

    lequidParticles->SetEnabled(false);
    Audio().StopSound(AudioType::Loop);
    // The vibration loops, so it needs this explicit stop, as the sound does.
    Vibration().StopVibration();
    co_await Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
