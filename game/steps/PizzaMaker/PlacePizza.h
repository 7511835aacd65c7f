#pragma once
// PlacePizza: the topped pizza slid into the oven. Released (anywhere; a plain tap does it too), it lies
// on the tray, the tray goes in, and it bakes for 3 s with smoke, a buzz and the task timer; then the
// tray comes out and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class PlacePizza : public InputsHandler {
    ENGINE_COMPONENT(PlacePizza, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlacePizza>& t);

    Engine::Ref<Engine::Transform> tray;
    Engine::Ref<Engine::SceneObject> PizzaOnTray;
    Engine::Ref<Engine::SceneObject> smokeParticle;

    void OnRelease() override;

private:
    Engine::Sequence Bake();
};

}  // namespace Game
