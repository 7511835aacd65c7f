#pragma once
// MakeIceRoll: the ice-cream plate. A tap starts the rolling animation; its end calls
// ShowPlacementInBuket: the cup comes in, the roll turns upright and jumps into it (the flying roll
// gives way to the roll in the cup before its jump ends), the cup leaves and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class MakeIceRoll : public InputsHandler {
    ENGINE_COMPONENT(MakeIceRoll, InputsHandler)
    static void Describe(Engine::TypeBuilder<MakeIceRoll>& t);

    Engine::Ref<Engine::Animator> RollAnim;
    // The rolled ice cream, the cup, and the roll as it sits in the cup.
    Engine::Ref<Engine::Transform> IceCreamRoll;
    Engine::Ref<Engine::Transform> Buket;
    Engine::Ref<Engine::Transform> IceCreamRollInBuket;
    // Not read.
    bool isLast = false;

    void OnPress() override;
    // The end of the rolling animation.
    void ShowPlacementInBuket();

private:
    Engine::Sequence IntoTheCup();
};

}  // namespace Game
