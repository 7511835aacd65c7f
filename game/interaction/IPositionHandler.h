#pragma once
// IPositionHandler: the geometry of a dragged object: following the pointer inside its bounds, the
// drop-slot search, and the pick-up and drop feedback.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game {

class IPositionHandler {
public:
    virtual ~IPositionHandler() = default;
    virtual const std::vector<Engine::Ref<Engine::Transform>>& PossiblePositions() const = 0;
    virtual Engine::Transform* DistanceReference() const = 0;
    virtual float PositionMatchDistance() const = 0;
    virtual Engine::Vector3 OriginalPosition() const = 0;
    virtual int CurrentPositionIndex() const = 0;
    virtual bool IsPosFound() const = 0;
    virtual void SetIsPosFound(bool found) = 0;
    virtual Engine::Vector3 GetBoundaryAdjustedPosition(Engine::Vector3 inputPosition) const = 0;
    virtual void PlayDropFeedback() = 0;
    virtual void PlayPickupFeedback() = 0;
    virtual void findPos() = 0;
    virtual void ReturnToOriginal() = 0;
    virtual void ChangePositionOnDrag() = 0;
    virtual void MoveBackToOrignalPosition() = 0;
};

}  // namespace Game
