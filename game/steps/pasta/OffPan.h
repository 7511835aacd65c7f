#pragma once
// OffPan: the stove knob turned off with a tap: the flame goes out (and its noise, while sound is on),
// the knob turns upright, the lid lifts and slides off and the cooked pasta shows. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class OffPan : public InputsHandler {
    ENGINE_COMPONENT(OffPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<OffPan>& t);

    // The flame.
    Engine::Ref<Engine::SceneObject> PlayFire;
    // The pot's lid.
    Engine::Ref<Engine::Transform> Cap;
    // The flame's noise: an object whose audio source plays while it is shown.
    Engine::Ref<Engine::SceneObject> fireSound;
    // The cooked pasta.
    Engine::Ref<Engine::SpriteRenderer> BoiledPassta;

    void OnPress() override;

private:
    Engine::Sequence LiftTheLid();
};

}  // namespace Game
