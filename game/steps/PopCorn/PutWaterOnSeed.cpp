/*
 * Waters the seeds in one timed sequence started by the first release, with no check of where the
 * can was let go. Water pairs each group of tweens with a wait, so the steps follow one another
 * only while those numbers agree. It ends in one of two ways chosen by isToShowCornAnim: a report
 * from here, or a handover to the plants' animator.
 */
#include "game/steps/PopCorn/PutWaterOnSeed.h"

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

ENGINE_REGISTER(PutWaterOnSeed)
void PutWaterOnSeed::Describe(Engine::TypeBuilder<PutWaterOnSeed>& t) {
    // ReportsNothingWhen names the same flag that Water branches on, so the declared part count
    // holds for both endings.
    t.Field("StartPoint", &PutWaterOnSeed::StartPoint)
        .Field("EndPoint", &PutWaterOnSeed::EndPoint)
        .Field("RotationValue", &PutWaterOnSeed::RotationValue)
        .Field("ParticleObj", &PutWaterOnSeed::ParticleObj)
        .Field("targetItem", &PutWaterOnSeed::targetItem)
        .Field("leaf", &PutWaterOnSeed::leaf)
        .Field("ObjPos", &PutWaterOnSeed::ObjPos)
        .Field("TargetItemScale", &PutWaterOnSeed::TargetItemScale)
        .Field("TimeToScale", &PutWaterOnSeed::TimeToScale)
        .Field("ChangeAbleImage", &PutWaterOnSeed::ChangeAbleImage)
        .Field("isToShowCornAnim", &PutWaterOnSeed::isToShowCornAnim)
        .Field("rayesAnim", &PutWaterOnSeed::rayesAnim)
        .Field("Sun", &PutWaterOnSeed::Sun)
        .Field("PlantsAnim", &PutWaterOnSeed::PlantsAnim)
        .Plays(Engine::Gesture::Release, 1)
        .ReportsNothingWhen("isToShowCornAnim");
}

void PutWaterOnSeed::OnStart() {
    InputsHandler::OnStart();
    ShowHints();
}

void PutWaterOnSeed::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Water());
}

Engine::Sequence PutWaterOnSeed::Water() {
    Engine::Transform& self = GetTransform();
    co_await Wait(0.2f);
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);

    HideHints();
    // The pouring sprite is optional; without one the can keeps its current look. A renderer is
    // required only when there is a sprite to set.
    if (ChangeAbleImage)
        Engine::Require(Owner().GetComponent<Engine::SpriteRenderer>()).sprite = ChangeAbleImage;
    Tween::LocalRotate(self, RotationValue, 0.2f);
    co_await Wait(0.2f);

    ParticleObj->SetActive(true);
    Audio().PlayLoopingSoundFor(*this, EffectSound, 1);
    co_await Wait(1);

    // The seeds start shrinking after a full second of water and take 0.3 s, while the leaf grows
    // over the whole of TimeToScale. An empty list simply shrinks nothing.
    for (const Engine::Ref<Engine::Transform>& seed : targetItem)
        Tween::Scale(*seed, 0, 0.3f);
    Tween::Scale(*leaf, 1, TimeToScale);
    co_await Wait(TimeToScale);

    ParticleObj->SetActive(false);
    Audio().StopLoopingSoundOf(*this);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);

    // This move uses world positions, unlike the local one towards EndPoint, so ObjPos may sit
    // under a different parent.
    Tween::Move(self, ObjPos->Position(), 1).SetEase(Engine::Ease::OutBack);
    co_await Wait(1);

    // With the default TimeToScale of 2 this point comes 0.2 + 0.5 + 0.2 + 1 + 2 + 0.2 + 1 = 5.1 s
    // after the release. The early co_return keeps this ending from also starting the plants'
    // clip, which would report too.
    if (!isToShowCornAnim) {
        Steps::Report(*this);
        co_return;
    }
    Sun->SetActive(true);
    HideImage();
    co_await Wait(0.5f);
    Steps::ShowTaskTime(3);
    co_await Wait(0.5f);
    // Enabled a second after the sun appears, the sum of the two half-second waits.
    PlantsAnim->SetEnabled(true);
}

}  // namespace Game
