/*
 * Plays a timed pour after one tap. OnPress locks the item, swaps it for the animated pan and
 * starts PourBeans, whose tweens run on their own while the waits pace the steps. The report comes
 * 4.9 s after the tap (0.5 + 3 + 0.4 + 1).
 */
#include "game/steps/Coffe/AddBeans.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(AddBeans)
void AddBeans::Describe(Engine::TypeBuilder<AddBeans>& t) {
    t.Field("AnimatedPan", &AddBeans::AnimatedPan)
        .Field("beanInBowl", &AddBeans::beanInBowl)
        .Field("beanInJug", &AddBeans::beanInJug)
        .Field("Particles", &AddBeans::Particles)
        .Plays(Engine::Gesture::Tap, 1);
}

void AddBeans::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    AnimatedPan->SetActive(true);
    Steps::HideByScale(GetTransform());
    StartSequence(PourBeans());
}

Engine::Sequence AddBeans::PourBeans() {
    Engine::Transform& pan = AnimatedPan->GetTransform();
    // The tilt takes as long as the wait below, so no beans fall before the pan is tilted.
    Tween::LocalRotate(pan, 40.15f, 0.5f);
    co_await Wait(0.5f);

    Particles->SetActive(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    Tween::Scale(beanInBowl->GetTransform(), 0, 3);
    Tween::Scale(beanInJug->GetTransform(), 1, 3);
    co_await Wait(3);

    Particles->SetActive(false);
    Audio().StopSound(AudioType::Loop);
    Tween::LocalRotate(pan, 0, 0.5f);
    // Shorter than the 0.5 s turn back, so the slide starts about 0.1 s before the pan is upright.
    co_await Wait(0.4f);

    Steps::SlideOut(pan, 10, 1, Engine::Ease::OutBack);
    co_await Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
