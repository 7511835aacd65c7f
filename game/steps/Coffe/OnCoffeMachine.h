#pragma once
// OnCoffeMachine: the coffee machine's switch. A tap switches it on (steam, the switch's on picture)
// and the cup fills over 3 s; then the switch turns back off. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class OnCoffeMachine : public InputsHandler {
    ENGINE_COMPONENT(OnCoffeMachine, InputsHandler)
    static void Describe(Engine::TypeBuilder<OnCoffeMachine>& t);

    // The switch's other state.
    Engine::Ref<Engine::SceneObject> offBtn;
    // Steam.
    Engine::Ref<Engine::SceneObject> particel;
    // The coffee in the cup (its object has a sprite renderer).
    Engine::Ref<Engine::Transform> lequidInCup;

    void OnPress() override;

private:
    Engine::Sequence Brew();
};

}  // namespace Game
