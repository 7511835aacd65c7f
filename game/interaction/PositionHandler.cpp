/*
 * Moves a dragged object and decides whether it was dropped on a slot. OnCreate takes the camera
 * and the start position, and OnStart picks the bounds; dragging needs both to have run. Each drag
 * step turns the pointer into a world point, clamps it and places the object there. The search on
 * release leaves its result in isPosFound and TempNo for callers to read.
 */
#include "game/interaction/PositionHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/interaction/TaskPlayAbleArea.h"
#include "game/services/IBounds.h"

namespace Game {

ENGINE_REGISTER(PositionHandler)
void PositionHandler::Describe(Engine::TypeBuilder<PositionHandler>& t) {
    t.Field("possiblePositions", &PositionHandler::possiblePositions)
        .Field("DistanceOjb", &PositionHandler::DistanceOjb)
        .Field("_positionMatchDistance", &PositionHandler::_positionMatchDistance, "world units")
        .Field("isPosFound", &PositionHandler::isPosFound)
        .Field("taskPlayAble", &PositionHandler::taskPlayAble)
        .Field("_originalPosition", &PositionHandler::_originalPosition)
        .Field("TempNo", &PositionHandler::TempNo)
        .Field("isSmallTask", &PositionHandler::isSmallTask)
        .Method("findPos", &PositionHandler::findPos)
        .Method("ReturnToOriginal", &PositionHandler::ReturnToOriginal)
        .Method("MoveBackToOrignalPosition", &PositionHandler::MoveBackToOrignalPosition)
        .Method("PlayDropFeedback", &PositionHandler::PlayDropFeedback)
        .Method("PlayPickupFeedback", &PositionHandler::PlayPickupFeedback);
}

void PositionHandler::OnCreate() {
    camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    _originalPosition = GetTransform().Position();
}

void PositionHandler::OnStart() {
    // A small task needs taskPlayAble set, since the clamp dereferences the bounds unchecked. The
    // other branch needs the services registered by now, or the locator throws.
    if (isSmallTask)
        bounds = Engine::Ref<IBounds>(taskPlayAble);
    else
        bounds = Engine::RefOf(&ServiceLocator::Services().PlayArea());
}

void PositionHandler::ChangePositionOnDrag() {
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 100});
    GetTransform().SetPosition(GetBoundaryAdjustedPosition(world));
}

// Clamps x and y separately and leaves z alone: with limits of -2 to 2 in x and -4 to 4 in y, (3,
// -5, 7) becomes (2, -4, 7). The limits are read on each call, so moving a marker takes effect at
// once.
Engine::Vector3 PositionHandler::GetBoundaryAdjustedPosition(Engine::Vector3 p) const {
    const IBounds& b = *bounds;
    const float maxY = b.MaxYPos().Position().y, minY = b.MinYPos().Position().y;
    const float maxX = b.MaxXPos().Position().x, minX = b.MinXPos().Position().x;
    if (p.y > maxY)
        p.y = maxY;
    else if (p.y < minY)
        p.y = minY;
    if (p.x > maxX)
        p.x = maxX;
    else if (p.x < minX)
        p.x = minX;
    return p;
}

// Without a match nothing changes, and TempNo keeps its earlier index; check isPosFound before
// using it.
void PositionHandler::findPos() {
    const Engine::Vector3 reference = DistanceOjb->Position();
    for (size_t i = 0; i < possiblePositions.size(); ++i) {
        Engine::Transform* slot = possiblePositions[i].Get();
        // An unset slot is skipped but still counts, so TempNo stays an index into
        // possiblePositions.
        if (!slot) continue;
        // The first slot in range wins, not the nearest: with radius 0.5 and distances 0.4 and
        // 0.1, index 0 is taken. A distance of exactly 0.5 does not match.
        if (Engine::Vector3::DistanceXY(reference, slot->Position()) < _positionMatchDistance) {
            slot->Owner().SetActive(true);
            TempNo = static_cast<int>(i);
            isPosFound = true;
            return;
        }
    }
}

void PositionHandler::PlayPickupFeedback() {
    Engine::Tween::Rotate(GetTransform(), 15, 0.2f);
}
void PositionHandler::PlayDropFeedback() {
    Engine::Tween::Rotate(GetTransform(), 0, 0.2f);
}
void PositionHandler::ReturnToOriginal() {
    Engine::Tween::Move(GetTransform(), _originalPosition, 0.2f);
}
// Runs the same tween as ReturnToOriginal; both names are registered.
void PositionHandler::MoveBackToOrignalPosition() {
    Engine::Tween::Move(GetTransform(), _originalPosition, 0.2f);
}

}  // namespace Game
