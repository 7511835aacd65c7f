/*
 * Splits the finish between two calls: AnimationCompleted only sets isAnimComplete, and the next
 * OnRelease sees it and reports. Until then press and release switch the animator, the sound and
 * isHolding on and off together, and OnUpdate moves the bar only while isHolding is set.
 */
#include "game/steps/Sandwitch/BreadMoveMement.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(BreadMoveMement)
void BreadMoveMement::Describe(Engine::TypeBuilder<BreadMoveMement>& t) {
    t.Field("MovementAnim", &BreadMoveMement::MovementAnim)
        .Field("isAnimComplete", &BreadMoveMement::isAnimComplete, "runtime")
        .Field("fillbar", &BreadMoveMement::fillbar)
        .Field("Fillbarobj", &BreadMoveMement::Fillbarobj)
        .Field("HAND", &BreadMoveMement::HAND)
        .Field("Oil", &BreadMoveMement::Oil)
        .Field("isSecondTime", &BreadMoveMement::isSecondTime)
        .Field("isHolding", &BreadMoveMement::isHolding, "runtime")
        .Method("AnimationCompleted", &BreadMoveMement::AnimationCompleted)
        .Method("DecreaseAlphaSprite", &BreadMoveMement::DecreaseAlphaSprite)
        .Plays(Engine::Gesture::Hold, 1)
        .DoneWhen("isAnimComplete");
}

void BreadMoveMement::OnPress() {
    InputsHandler::OnPress();
    MovementAnim->SetEnabled(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    // The target is a fixed alpha, not a step down, so pressing again and again does not thin the
    // oil beyond 0.5, or 0 on the second side.
    Engine::Tween::Fade(*Oil, isSecondTime ? 0.f : 0.5f, 1);
    isHolding = true;
}

void BreadMoveMement::OnUpdate() {
    if (!isHolding) return;
    fillbar->fillAmount = std::clamp(MovementAnim->CurrentStateNormalizedTime(), 0.f, 1.f);
}

void BreadMoveMement::OnRelease() {
    InputsHandler::OnRelease();
    // Sound and clip stop at every release, so this comes before the test for a finished clip.
    Audio().StopLoopingSound();
    MovementAnim->SetEnabled(false);
    isHolding = false;
    if (!isAnimComplete) return;
    Steps::DisableSelf(*this);
    HAND->SetEnabled(false);
    Fillbarobj->SetActive(false);
    Steps::Report(*this);
}

void BreadMoveMement::AnimationCompleted() {
    isAnimComplete = true;
}

void BreadMoveMement::DecreaseAlphaSprite(float time) {
    // Works from the current alpha, unlike the fade in OnPress: 0.8 goes to 0.3.
    Steps::FadeBy(*Oil, -0.5f, time);
}

}  // namespace Game
