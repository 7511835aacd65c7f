#include "game/steps/Tokoyami/ItemGenrate.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/Tokoyami/ItemsCheck.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The hole's fill marker; a slot without one is passed by (check-levels reports it).
ItemsCheck* HoleCheck(const Engine::Ref<Engine::Transform>& hole) {
    Engine::Transform* t = hole.Get();
    return t ? t->Owner().GetComponent<ItemsCheck>() : nullptr;
}
constexpr float kDispenserShrink = 0.05f;
constexpr float kDispenserRestScale = 0.8f;
}  // namespace

ENGINE_REGISTER(ItemGenrate)
void ItemGenrate::Describe(Engine::TypeBuilder<ItemGenrate>& t) {
    t.Field("isItemsToChangeShape", &ItemGenrate::isItemsToChangeShape)
        .Plays(Engine::Gesture::Slots, 1)
        .SlotsCarry("ItemsCheck");
}

void ItemGenrate::OnDrag() {
    InputsHandler::OnDrag();
    IPositionHandler& position = _positionHandler();
    const Engine::Vector3 at = Engine::Require(position.DistanceReference()).Position();
    for (const Engine::Ref<Engine::Transform>& hole : position.PossiblePositions()) {
        ItemsCheck* check = HoleCheck(hole);
        if (!check || check->IsItemSelected) continue;
        const Engine::Vector3 h = hole->Position();
        if (std::hypot(at.x - h.x, at.y - h.y) >= position.PositionMatchDistance()) continue;
        hole->Owner().SetActive(true);
        Engine::Tween::Scale(*hole, 1, 0.2f);
        Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
        if (isItemsToChangeShape) {
            const Engine::Vector3 s = GetTransform().LocalScale();
            GetTransform().SetLocalScale(Engine::Vector3{s.x - kDispenserShrink, s.y - kDispenserShrink, 0});
        }
        check->IsItemSelected = true;
    }
}

void ItemGenrate::OnRelease() {
    InputsHandler::OnRelease();
    if (isItemsToChangeShape)
        GetTransform().SetLocalScale(
            Engine::Vector3{kDispenserRestScale, kDispenserRestScale, kDispenserRestScale});
    if (!AllFilled()) return;
    // Switched off at its report: a later release over the full pan must not report again.
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

bool ItemGenrate::AllFilled() const {
    for (const Engine::Ref<Engine::Transform>& hole : _positionHandler().PossiblePositions()) {
        // A slot without its marker is no hole to fill: it does not hold the pan back.
        const ItemsCheck* check = HoleCheck(hole);
        if (check && !check->IsItemSelected) return false;
    }
    return true;
}

}  // namespace Game
