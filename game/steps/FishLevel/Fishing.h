#pragma once
// Fishing: the rod, swung by the horizontal pointer movement while it is held (it does not follow the
// pointer; it only turns, within minAngle..maxAngle). When its hook comes over the fish in the water the
// fish is caught: the rod's picture makes way for the catch animation and the part is reported 2 s
// later. While it is held the phone buzzes; the buzz stops on release and at the catch.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class Fishing : public InputsHandler {
    ENGINE_COMPONENT(Fishing, InputsHandler)
    static void Describe(Engine::TypeBuilder<Fishing>& t);

    // Degrees of rod turn per unit of the "Mouse X" axis.
    float rotationSpeed = 1.5f;
    float minAngle = -90;
    float maxAngle = 90;
    // The rod's angle now (progress).
    float currentAngle = 0;
    // The catch animation, with the bool parameter "IsFishPicked".
    Engine::Ref<Engine::Animator> AnimObj;

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    // 2 s after the catch.
    void Completed();
};

}  // namespace Game
