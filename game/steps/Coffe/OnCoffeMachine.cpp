/*
 * Runs a timed brew from one tap. OnPress takes the switch out of play and shows the steam at
 * once, then Brew fills the cup, puts everything back and reports last.
 */
#include "game/steps/Coffe/OnCoffeMachine.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(OnCoffeMachine)
void OnCoffeMachine::Describe(Engine::TypeBuilder<OnCoffeMachine>& t) {
    t.Field("offBtn", &OnCoffeMachine::offBtn)
        .Field("particel", &OnCoffeMachine::particel)
        .Field("lequidInCup", &OnCoffeMachine::lequidInCup)
        .Plays(Engine::Gesture::Tap, 1);
}

void OnCoffeMachine::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    HideImage();
    offBtn->SetActive(true);
    particel->SetActive(true);
    StartSequence(Brew());
}

Engine::Sequence OnCoffeMachine::Brew() {
    Audio().PlayLoopingSound(EffectSound, 1);
    // The three tweens run side by side and are not awaited: the fade is done after 2 s, the rise
    // and the growth after 3 s, which is the wait below.
    Tween::LocalMoveY(*lequidInCup, 0.82f, 3);
    Tween::Scale(*lequidInCup, 1.27522f, 3);
    Tween::Fade(Engine::Require(lequidInCup->Owner().GetComponent<Engine::SpriteRenderer>()), 1, 2);
    co_await Wait(3);

    Tween::LocalRotate(GetTransform(), 0, 0.1f);
    Audio().StopSound(AudioType::Loop);
    particel->SetActive(false);
    offBtn->SetActive(false);
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(true);
    // One more second on the finished cup, so the part comes about 4 s after the tap (3 + 1).
    co_await Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
