#pragma once
// SandwichTopping: a topping dropped on the sandwich: it hides, the topping as placed shows, one part is
// reported and its placing sound plays.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class SandwichTopping : public InputsHandler {
    ENGINE_COMPONENT(SandwichTopping, InputsHandler)
    static void Describe(Engine::TypeBuilder<SandwichTopping>& t);

    Engine::Ref<Engine::SceneObject> TargetObj;

    void OnRelease() override;
};

}  // namespace Game
