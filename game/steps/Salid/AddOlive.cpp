/*
 * Plays a timed sequence after the release: OnRelease disables the object and starts Tip, which
 * moves, tilts and hides it, turns the olives on and sends Plate away before reporting.
 * HideCollider and UpScaleImage are not called from Tip; Describe registers them by name for use
 * from outside.
 */
#include "game/steps/Salid/AddOlive.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(AddOlive)
void AddOlive::Describe(Engine::TypeBuilder<AddOlive>& t) {
    t.Field("StartPoint", &AddOlive::StartPoint)
        .Field("EndPoint", &AddOlive::EndPoint)
        .Field("Plate", &AddOlive::Plate)
        .Field("RotationValue", &AddOlive::RotationValue)
        .Field("targetItem", &AddOlive::targetItem)
        .Field("allItems", &AddOlive::allItems)
        .Field("Filllayer", &AddOlive::Filllayer)
        .Method("HideCollider", &AddOlive::HideCollider)
        .Method("UpScaleImage", &AddOlive::UpScaleImage)
        .Plays(Engine::Gesture::Release, 1);
}

void AddOlive::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Tip());
}

Engine::Sequence AddOlive::Tip() {
    Engine::Transform& self = GetTransform();
    co_await Wait(0.1f);
    // The tweens are not awaited. Each Wait that follows one has the same length, so the two
    // numbers must change together or the next move starts too early or late.
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);
    Tween::LocalRotate(self, RotationValue, 0.2f);
    co_await Wait(0.2f);

    Steps::HideByScale(self);
    targetItem->SetActive(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    // Gives the olives 1.5 s to fall before Plate leaves. With the other waits, the report comes
    // 3.3 s after the release.
    co_await Wait(1.5f);

    // The plate started no loop: it stops only one of its own (another object's loop plays on).
    Audio().StopLoopingSoundOf(*this);
    Tween::LocalRotate(*Plate, 0, 0.2f);
    Tween::MoveX(*Plate, 20, 1).SetEase(Engine::Ease::OutBack);
    co_await Wait(1);
    Steps::Report(*this);
}

void AddOlive::HideCollider() {
    Engine::World& world = Engine::World::Current();
    for (const Engine::Ref<Engine::SceneObject>& olive : allItems) {
        // Body and collider are looked up separately, so an olive that has just one of them still
        // loses it.
        if (auto* body = olive->GetComponent<Engine::Rigidbody2D>()) world.Destroy(*body);
        if (auto* circle = olive->GetComponent<Engine::CircleCollider2D>()) world.Destroy(*circle);
    }
}

void AddOlive::UpScaleImage() {
    Tween::Scale(*Filllayer, 1, 0.2f);
}

}  // namespace Game
