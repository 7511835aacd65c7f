#pragma once
// AddingTopping: the topping. Released (anywhere; a plain tap does it too), it vanishes onto the dish
// with a sound and a burst of stars, and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class AddingTopping : public InputsHandler {
    ENGINE_COMPONENT(AddingTopping, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddingTopping>& t);

    // The topping on the dish.
    Engine::Ref<Engine::SceneObject> AnimatedObj;

    void OnRelease() override;
};

}  // namespace Game
