#pragma once
// RemoveModles: a filled mould, lifted off with a tap: up, then off to the side, one part. While it
// lifts, the other moulds (Hides) take no press; afterwards those not yet lifted take presses again,
// and a mould that has gone stays out of play.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class RemoveModles : public InputsHandler {
    ENGINE_COMPONENT(RemoveModles, InputsHandler)
    static void Describe(Engine::TypeBuilder<RemoveModles>& t);

    // The mould, lifted and slid off.
    Engine::Ref<Engine::Transform> moldShapes;
    // Progress: this mould has been lifted.
    bool isRemoved = false;

    void OnPress() override;
    // Hides the base version: switches on the colliders and hint pulses in Hides, except those of
    // moulds already lifted.
    void ActivateAll();

private:
    Engine::Sequence Lift();
};

}  // namespace Game
