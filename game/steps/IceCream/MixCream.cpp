/*
 * Ties a clip's progress to how long the tool is held. Press and release enable and disable the
 * Mixing animator, OnUpdate copies its progress to the fill bar while isHolding is set, and
 * OnComplete only raises a flag. The next release reads that flag: it either leaves the tool ready
 * for another press or switches it off and starts Finish, which reports.
 */
#include "game/steps/IceCream/MixCream.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MixCream)
void MixCream::Describe(Engine::TypeBuilder<MixCream>& t) {
    t.Field("Mixing", &MixCream::Mixing)
        .Field("Beater", &MixCream::Beater)
        .Field("fillbar", &MixCream::fillbar)
        .Field("ToolShape", &MixCream::ToolShape)
        .Field("RoolAnimator", &MixCream::RoolAnimator)
        .Field("BackValue", &MixCream::BackValue, "local position")
        .Field("EventOnPress", &MixCream::EventOnPress)
        .Field("EventOnReleas", &MixCream::EventOnReleas)
        .Field("isAnimationComplet", &MixCream::isAnimationComplet)
        .Field("isHolding", &MixCream::isHolding)
        .Method("OnComplete", &MixCream::OnComplete)
        .Plays(Engine::Gesture::Hold, 1)
        .DoneWhen("isAnimationComplet");
}

void MixCream::OnStart() {
    InputsHandler::OnStart();
    isAnimationComplet = false;
    fillbar->fillAmount = 0;
    ShowHints();
}

void MixCream::OnPress() {
    InputsHandler::OnPress();
    Vibration().PlayloopVibration();
    Audio().PlayLoopingSound(EffectSound, 1);
    Mixing->SetEnabled(true);
    isHolding = true;
    HideHints();
    EventOnPress.Invoke();
    if (Engine::Animator* roll = RoolAnimator.Get()) roll->SetEnabled(true);
}

void MixCream::OnUpdate() {
    // Normalized time can pass 1 once a clip has ended or looped, so it is clamped: 0.4 fills 40%
    // of the bar, 1.3 fills it whole.
    if (isHolding) fillbar->fillAmount = Engine::Mathf::Clamp01(Mixing->CurrentStateNormalizedTime());
}

void MixCream::OnComplete() {
    isAnimationComplet = true;
}

void MixCream::OnRelease() {
    InputsHandler::OnRelease();
    Vibration().StopVibration();
    Audio().StopSound(AudioType::Loop);
    Mixing->SetEnabled(false);
    isHolding = false;
    EventOnReleas.Invoke();
    HideHints();
    if (Engine::Animator* roll = RoolAnimator.Get()) roll->SetEnabled(false);
    // Sound, vibration and animators are stopped above for both outcomes; an early release ends
    // here with the component still on.
    if (!isAnimationComplet) return;
    Steps::DisableSelf(*this);
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sprite = ToolShape;
    StartSequence(Finish());
}

Engine::Sequence MixCream::Finish() {
    // The report waits for the 1 s move, so the beater is parked before the part counts.
    co_await Engine::WaitTween(Engine::Tween::LocalMove(*Beater, BackValue, 1));
    Steps::Report(*this);
}

}  // namespace Game
