/*
 * Plays a pour as one timed sequence, started by a release that first turns input off so it cannot
 * start twice. The tweens are started and not awaited; the waits between them set the pace, so a
 * changed tween time needs its wait changed too. From release to report it takes 3.1 s plus
 * TimeToScale, 5.1 s with the default of 2.
 */
#include "game/steps/pasta/AddItems.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddItems)
void AddItems::Describe(Engine::TypeBuilder<AddItems>& t) {
    t.Field("StartPoint", &AddItems::StartPoint)
        .Field("EndPoint", &AddItems::EndPoint)
        .Field("RotationValue", &AddItems::RotationValue)
        .Field("ParticleObj", &AddItems::ParticleObj)
        .Field("ParticleFlObj", &AddItems::ParticleFlObj)
        .Field("targetItem", &AddItems::targetItem)
        .Field("TargetItemScale", &AddItems::TargetItemScale)
        .Field("TimeToScale", &AddItems::TimeToScale)
        .Field("MilkPackBackPos", &AddItems::MilkPackBackPos)
        .Field("ChangeAbleImage", &AddItems::ChangeAbleImage)
        .Field("istoShowAnimatorHint", &AddItems::istoShowAnimatorHint)
        .Plays(Engine::Gesture::Release, 1)
        .Target("EndPoint");
}

void AddItems::OnPress() {
    InputsHandler::OnPress();
    StopHintAnim();
}

void AddItems::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(PourIn());
}

Engine::Sequence AddItems::PourIn() {
    using Engine::Tween;
    Engine::Transform& self = GetTransform();
    co_await Engine::Wait(0.1f);
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Engine::Wait(0.5f);

    // The sprite changes only if this object has a renderer of its own; without one the pour goes
    // on unchanged.
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sprite = ChangeAbleImage;
    Tween::LocalRotate(self, RotationValue, 0.2f);
    // The tilt takes 0.2 s; the other 0.1 s holds the jug still before the shake.
    co_await Engine::Wait(0.3f);

    // The shake runs on by itself (26 passes of 0.1 s) while the content grows.
    Tween::MoveY(self, self.Position().y + 0.1f, 0.1f).SetLoops(26, Engine::LoopType::Yoyo);
    // The stream runs alone for 1 s before the content starts to grow.
    ParticleObj->SetActive(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    co_await Engine::Wait(1);

    ParticleFlObj->SetActive(true);
    Tween::Scale(*targetItem, TargetItemScale, TimeToScale);
    co_await Engine::Wait(TimeToScale);

    ParticleObj->SetActive(false);
    ParticleFlObj->SetActive(false);
    Audio().StopSound(AudioType::Loop);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Engine::Wait(0.2f);

    // The shake lasts 2.6 s and this move starts 1.2 s plus TimeToScale after it began: 3.2 s by
    // default, so the two do not pull at the jug together.
    Tween::Move(self, MilkPackBackPos, 1).SetEase(Engine::Ease::OutBack);
    co_await Engine::Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
