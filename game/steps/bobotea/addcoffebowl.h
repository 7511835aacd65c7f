#pragma once
// addcoffebowl: the coffee bowl that pours into the pan. A press scoops (the bowl dips and its content
// fades in); the release (anywhere; a plain tap does it too) takes it to the pouring position, pours
// its content into the pan, which fills, and sets it down aside. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class addcoffebowl : public InputsHandler {
    ENGINE_COMPONENT(addcoffebowl, InputsHandler)
    static void Describe(Engine::TypeBuilder<addcoffebowl>& t);

    // The pouring position (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    // Degrees of tilt while pouring.
    float RotationValue = 0;
    // The pouring stream.
    Engine::Ref<Engine::SceneObject> ParticleObj;
    // Pouring time in seconds.
    float TimeToScale = 2;
    // The content of the bowl; transparent until scooped.
    Engine::Ref<Engine::SpriteRenderer> DoughOnSpoon;
    // The content growing in the pan.
    Engine::Ref<Engine::Transform> DoughInPan;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
