#pragma once
// BackedPizzaPlacement: the baked pizza taken out. Released (anywhere; a plain tap does it too), it
// shows on the pan, the tray goes back in, the pan comes forward and the oven rises away. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class BackedPizzaPlacement : public InputsHandler {
    ENGINE_COMPONENT(BackedPizzaPlacement, InputsHandler)
    static void Describe(Engine::TypeBuilder<BackedPizzaPlacement>& t);

    Engine::Ref<Engine::Transform> tray;
    Engine::Ref<Engine::SceneObject> PizzaOnPan;
    Engine::Ref<Engine::SceneObject> oven;
    Engine::Ref<Engine::SceneObject> Pan;

    void OnRelease() override;

private:
    Engine::Sequence OntoThePan();
};

}  // namespace Game
