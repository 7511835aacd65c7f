#pragma once
// PositionHandler: the geometry of a dragged object. While dragged its pivot follows the pointer (at 100
// units in front of the camera), held inside its bounds; on release the first slot whose distance to
// the reference point (in X-Y) is under the match radius is shown and remembered.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/interaction/IPositionHandler.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Game {

class IBounds;
class TaskPlayAbleArea;

class PositionHandler : public Engine::Component, public IPositionHandler {
    ENGINE_COMPONENT(PositionHandler, Engine::Component)
    static void Describe(Engine::TypeBuilder<PositionHandler>& t);

    // The drop slots, in search order.
    std::vector<Engine::Ref<Engine::Transform>> possiblePositions;
    // The point whose distance to the slots is measured (a spout, a blade tip).
    Engine::Ref<Engine::Transform> DistanceOjb;
    float _positionMatchDistance = 0.5f;
    bool isPosFound = false;
    Engine::Ref<IBounds> bounds;
    Engine::Ref<TaskPlayAbleArea> taskPlayAble;
    // Where the object was when it was created; returns go here.
    Engine::Vector3 _originalPosition;
    int TempNo = 0;
    Engine::Ref<Engine::Camera> camera;
    // Held in taskPlayAble instead of the scene's play area.
    bool isSmallTask = false;

    void OnCreate() override;
    void OnStart() override;

    const std::vector<Engine::Ref<Engine::Transform>>& PossiblePositions() const override {
        return possiblePositions;
    }
    Engine::Transform* DistanceReference() const override { return DistanceOjb.Get(); }
    float PositionMatchDistance() const override { return _positionMatchDistance; }
    Engine::Vector3 OriginalPosition() const override { return _originalPosition; }
    int CurrentPositionIndex() const override { return TempNo; }
    bool IsPosFound() const override { return isPosFound; }
    void SetIsPosFound(bool found) override { isPosFound = found; }
    Engine::Vector3 GetBoundaryAdjustedPosition(Engine::Vector3 inputPosition) const override;
    void PlayDropFeedback() override;
    void PlayPickupFeedback() override;
    void findPos() override;
    void ReturnToOriginal() override;
    void ChangePositionOnDrag() override;
    void MoveBackToOrignalPosition() override;
};

}  // namespace Game
