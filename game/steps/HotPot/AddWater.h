#pragma once
// AddWater: the water jug. Released (anywhere; a plain tap does it too), it starts the pouring
// animation and the water rises in the pot to its final size. It reports nothing itself: the level
// reports the part, for example from the end of the pouring animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class AddWater : public InputsHandler {
    ENGINE_COMPONENT(AddWater, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddWater>& t);

    Engine::Ref<Engine::Animator> Anim;
    // The water in the pot.
    Engine::Ref<Engine::Transform> WaterInKattel;
    // The water's final X and Y scale.
    float Value = 0.45f;

    void OnRelease() override;
};

}  // namespace Game
