#pragma once
// CoffeAdd: the bowl of ground coffee. Released (anywhere; a plain tap does it too), it swaps for the
// pouring bowl, which tilts over the machine and pours for 3 s while the coffee rises in the machine,
// then tilts back and leaves. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class CoffeAdd : public InputsHandler {
    ENGINE_COMPONENT(CoffeAdd, InputsHandler)
    static void Describe(Engine::TypeBuilder<CoffeAdd>& t);

    // The bowl that pours, and its content.
    Engine::Ref<Engine::Transform> Bowl;
    Engine::Ref<Engine::SpriteRenderer> lequidInBowl;
    // The stream.
    Engine::Ref<Engine::SpriteRenderer> lequidParticle;
    // The coffee level in the machine, rises.
    Engine::Ref<Engine::Transform> FilledCoffee;
    // Pouring particles and animation.
    Engine::Ref<Engine::SceneObject> particles;
    Engine::Ref<Engine::SceneObject> ANim;

    void OnRelease() override;

private:
    Engine::Sequence PourCoffee();
};

}  // namespace Game
