/*
 * Plays a shaker's whole run from one release: the press only scales it and fades in the optional
 * layer, and the release switches the component off and starts Sprinkle. Sprinkle moves to
 * EndPoint, tilts, shakes out the particles while the target is scaled, then straightens up,
 * leaves and reports. Its tweens are not awaited but paced by fixed waits, so a changed duration
 * needs its wait changed too.
 */
#include "game/steps/KoreanCorn/BreadFlour.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameUi.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(BreadFlour)
void BreadFlour::Describe(Engine::TypeBuilder<BreadFlour>& t) {
    t.Field("StartPoint", &BreadFlour::StartPoint, "not read")
        .Field("EndPoint", &BreadFlour::EndPoint)
        .Field("RotationValue", &BreadFlour::RotationValue, "degrees")
        .Field("ParticleObj", &BreadFlour::ParticleObj)
        .Field("targetItem", &BreadFlour::targetItem)
        .Field("TargetItemScale", &BreadFlour::TargetItemScale)
        .Field("TimeToScale", &BreadFlour::TimeToScale, "seconds")
        .Field("ThisItemScale", &BreadFlour::ThisItemScale)
        .Field("ChangeAbleImage", &BreadFlour::ChangeAbleImage)
        .Field("objctLayer", &BreadFlour::objctLayer, "optional")
        .Method("PlaySnd", &BreadFlour::PlaySnd)
        .Method("ShowTimerClock", &BreadFlour::ShowTimerClock)
        .Plays(Engine::Gesture::Release, 1)
        .Target("EndPoint");
}

void BreadFlour::OnPress() {
    InputsHandler::OnPress();
    // An unset layer only skips its fade: the shaker still takes its held size and goes on.
    if (Engine::Transform* layer = objctLayer.Get())
        if (auto* sprite = layer->Owner().GetComponent<Engine::SpriteRenderer>())
            Tween::Fade(*sprite, 1, 0.2f);
    // Sprinkle does not scale the shaker back, so it keeps this size to the end.
    Tween::Scale(GetTransform(), ThisItemScale, 0.2f);
}

void BreadFlour::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Sprinkle());
}

Engine::Sequence BreadFlour::Sprinkle() {
    Engine::Transform& self = GetTransform();
    co_await Wait(0.1f);
    // A local position is used as a local target, so the shaker meets EndPoint only if their
    // parents' spaces match.
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);

    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sprite = ChangeAbleImage;
    Tween::LocalRotate(self, RotationValue, 0.2f);
    co_await Wait(0.3f);

    // The shake runs on by itself (26 passes of 0.1 s) across the sprinkling.
    Tween::MoveY(self, self.Position().y + 0.1f, 0.1f).SetLoops(26, Engine::LoopType::Yoyo);
    ParticleObj->SetActive(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    co_await Wait(0.5f);

    // The layer shrinks to nothing over the same TimeToScale as the target's change, so both end
    // when the particles stop.
    if (Engine::Transform* layer = objctLayer.Get()) Tween::Scale(*layer, 0, TimeToScale);
    Tween::Scale(*targetItem, TargetItemScale, TimeToScale);
    co_await Wait(TimeToScale);

    ParticleObj->SetActive(false);
    Audio().StopSound(AudioType::Loop);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);

    // Moves x only, so it does not clash with the y shake, which may still be running: with
    // TimeToScale 1 this starts 1.7 s after the shake began, and the shake lasts 2.6 s.
    Tween::MoveX(self, 20, 1).SetEase(Engine::Ease::OutBack);
    co_await Wait(1);
    // Reached about 2.6 s plus TimeToScale after the release.
    Steps::Report(*this);
}

void BreadFlour::PlaySnd() {
    Audio().PlayDragSound(DragSound, 1, AudioType::Effect);
}

void BreadFlour::ShowTimerClock() {
    ServiceLocator::Services().UI().ShowIngameTaskTime(2);
}

}  // namespace Game
