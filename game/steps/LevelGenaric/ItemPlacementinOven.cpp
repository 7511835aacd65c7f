#include "game/steps/LevelGenaric/ItemPlacementinOven.h"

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

ENGINE_REGISTER(ItemPlacementinOven)
void ItemPlacementinOven::Describe(Engine::TypeBuilder<ItemPlacementinOven>& t) {
    t.Field("StartPoint", &ItemPlacementinOven::StartPoint, "not read")
        .Field("EndPoint", &ItemPlacementinOven::EndPoint)
        .Field("RotationValue", &ItemPlacementinOven::RotationValue, "degrees")
        .Field("ParticleObj", &ItemPlacementinOven::ParticleObj)
        .Field("targetItem", &ItemPlacementinOven::targetItem)
        .Field("DownItems", &ItemPlacementinOven::DownItems)
        .Field("ObjPos", &ItemPlacementinOven::ObjPos)
        .Field("TargetItemScale", &ItemPlacementinOven::TargetItemScale, "not read")
        .Field("TimeToScale", &ItemPlacementinOven::TimeToScale, "seconds")
        .Field("ChangeAbleImage", &ItemPlacementinOven::ChangeAbleImage)
        .Field("OnComplete", &ItemPlacementinOven::OnComplete)
        .Plays(Engine::Gesture::Release, 1)
        .Target("EndPoint");
}

void ItemPlacementinOven::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(FillTheTray());
}

Engine::Sequence ItemPlacementinOven::FillTheTray() {
    Engine::Transform& self = GetTransform();
    co_await Wait(0.2f);
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);

    HideHints();
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sprite = ChangeAbleImage;
    Tween::LocalRotate(self, RotationValue, 0.2f);
    co_await Wait(0.3f);

    // From the pouring point, a small diagonal shake (8 passes of 0.2 s) while it pours.
    const Engine::Vector3 end = EndPoint->LocalPosition();
    self.SetLocalPosition(end);
    Tween::LocalMove(self, Engine::Vector3{end.x + 0.2f, end.y + 0.2f, 0}, 0.2f)
        .SetLoops(8, Engine::LoopType::Yoyo);
    ParticleObj->SetActive(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    co_await Wait(1);

    for (const auto& item : DownItems)
        Tween::Scale(*item, 0, TimeToScale);
    for (const auto& item : targetItem)
        Tween::Scale(*item, 1, TimeToScale);
    co_await Wait(TimeToScale);

    ParticleObj->SetActive(false);
    Audio().StopSound(AudioType::Loop);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);

    Tween::Move(self, ObjPos->Position(), 1).SetEase(Engine::Ease::OutBack);
    OnComplete.Invoke();
    co_await Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
