/*
 * Plays a timed pouring scene after a release. OnRelease disables the pack and starts a coroutine
 * that moves, opens, tilts, pours, rights the pack and sends it off. The tweens are not awaited:
 * separate waits keep the phases in order, so a tween's duration and the wait after it must be
 * changed together.
 */
#include "game/steps/bobotea/AddWaterWithAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(AddWaterWithAnim)
void AddWaterWithAnim::Describe(Engine::TypeBuilder<AddWaterWithAnim>& t) {
    t.Field("EndPoint", &AddWaterWithAnim::EndPoint)
        .Field("RotationValue", &AddWaterWithAnim::RotationValue, "degrees")
        .Field("WaterAnim", &AddWaterWithAnim::WaterAnim)
        .Field("particle", &AddWaterWithAnim::particle)
        .Field("targetItem", &AddWaterWithAnim::targetItem)
        .Field("TargetItemScale", &AddWaterWithAnim::TargetItemScale)
        .Field("TimeToScale", &AddWaterWithAnim::TimeToScale, "seconds")
        .Field("MilkPackBackPos", &AddWaterWithAnim::MilkPackBackPos, "world X")
        .Field("ChangeAbleImage", &AddWaterWithAnim::ChangeAbleImage)
        .Field("Bowl", &AddWaterWithAnim::Bowl)
        .Plays(Engine::Gesture::Release, 1)
        .Target("EndPoint");
}

void AddWaterWithAnim::OnPress() {
    InputsHandler::OnPress();
    StopHintAnim();
}

void AddWaterWithAnim::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(PourMilk());
}

Engine::Sequence AddWaterWithAnim::PourMilk() {
    Engine::Transform& self = GetTransform();
    co_await Wait(0.1f);
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);

    // A pack without a renderer skips the new picture and still pours.
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sprite = ChangeAbleImage;
    Tween::LocalRotate(self, RotationValue, 0.2f);
    co_await Wait(0.3f);

    // The shake runs on by itself (26 passes of 0.1 s) across the pour.
    Tween::MoveY(self, self.Position().y + 0.1f, 0.1f).SetLoops(26, Engine::LoopType::Yoyo);
    WaterAnim->SetEnabled(true);
    particle->SetActive(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    // The stream runs for 1 s before the liquid rises. With TimeToScale at 2 it is on for 3 s, and
    // the shake fills the first 2.6 s.
    co_await Wait(1);

    Tween::Scale(*targetItem, TargetItemScale, TimeToScale);
    // The same value times the tween and the wait, so the stream stops as the liquid reaches its
    // scale.
    co_await Wait(TimeToScale);

    WaterAnim->SetEnabled(false);
    particle->SetActive(false);
    Audio().StopSound(AudioType::Loop);
    // Turns to 0, not to the angle the pack had before the tilt.
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);

    // OutBack runs a little past MilkPackBackPos before settling on it.
    Tween::MoveX(self, MilkPackBackPos, 1).SetEase(Engine::Ease::OutBack);
    co_await Wait(1);
    Tween::LocalMove(*Bowl, Engine::Vector3{0, 0, 0}, 0.5f);
    // Reported at once, while the bowl still has its 0.5 s move ahead.
    Steps::Report(*this);
}

}  // namespace Game
