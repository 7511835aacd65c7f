#pragma once
// BoliedPasta: the bowl of pasta tipped into the pot. A tap takes it over the pot, the pasta slides in,
// the bowl leaves, and the pot is covered and steams for 3 s before the part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class BoliedPasta : public InputsHandler {
    ENGINE_COMPONENT(BoliedPasta, InputsHandler)
    static void Describe(Engine::TypeBuilder<BoliedPasta>& t);

    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> StartPoint;
    // Where the bowl tips (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    // The pot's lid, shown at the end.
    Engine::Ref<Engine::Transform> Cap;
    Engine::Ref<Engine::SceneObject> Smoke;
    // Degrees of tilt.
    float RotationValue = 0;
    // The pasta in the pot.
    Engine::Ref<Engine::SpriteRenderer> targetItem;
    // The pasta sliding out of the bowl.
    Engine::Ref<Engine::SpriteRenderer> ItemOnPlate;
    // Seconds the pasta takes to slide out.
    float TimeToScale = 1;

    void OnPress() override;

private:
    Engine::Sequence IntoThePot();
};

}  // namespace Game
