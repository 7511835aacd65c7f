#pragma once
// AddOnion: the plate of chopped onion tipped into the pan with a tap: the onion slides in (OnComplete
// runs as it lands) and the plate leaves. One part.

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class AddOnion : public InputsHandler {
    ENGINE_COMPONENT(AddOnion, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddOnion>& t);

    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> StartPoint;
    // Where the plate tips (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    // Degrees of tilt.
    float RotationValue = 0;
    // Optional: shown while the onion slides.
    Engine::Ref<Engine::SceneObject> ParticleObj;
    // The onion in the pan.
    Engine::Ref<Engine::SpriteRenderer> targetItem;
    // The onion sliding off the plate.
    Engine::Ref<Engine::SpriteRenderer> ItemOnPlate;
    // Seconds the onion takes to slide off.
    float TimeToScale = 1;
    // Run as the onion lands.
    Engine::EventList OnComplete;

    void OnPress() override;

private:
    Engine::Sequence IntoThePan();
};

}  // namespace Game
