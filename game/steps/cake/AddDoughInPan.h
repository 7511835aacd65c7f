#pragma once
// AddDoughInPan: the batter bowl. A press scoops (the bowl dips and the batter shows); the release
// (anywhere; a plain tap does it too) pours the batter into the cake pan, sets the bowl down aside,
// takes the mixing bowl away and bakes the cake for 2 s on the task dial. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class AddDoughInPan : public InputsHandler {
    ENGINE_COMPONENT(AddDoughInPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddDoughInPan>& t);

    // The pouring position (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    // Degrees of tilt while pouring.
    float RotationValue = 0;
    // The pouring stream.
    Engine::Ref<Engine::SceneObject> ParticleObj;
    // Pouring time in seconds.
    float TimeToScale = 2;
    // The batter in the bowl; transparent until scooped.
    Engine::Ref<Engine::SpriteRenderer> DoughOnSpoon;
    // The batter growing in the pan.
    Engine::Ref<Engine::Transform> DoughInPan;
    // The mixing bowl, slid out once the batter is in.
    Engine::Ref<Engine::Transform> Bowl;
    // The baking animation, enabled after the pour.
    Engine::Ref<Engine::Animator> DoughBaking;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence PourAndBake();
};

}  // namespace Game
