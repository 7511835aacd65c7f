#pragma once
// AddChocolate: the chocolate spoon. Pressed, it scoops chocolate from the box; dropped on the machine,
// it disappears into the adding clip (which reports the part). MoveBackChocolateBox sends the box
// (the object of the hint animation) away to the right.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AddChocolate : public InputsHandler {
    ENGINE_COMPONENT(AddChocolate, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddChocolate>& t);

    Engine::Ref<Engine::SpriteRenderer> ChocolateOnthis;
    Engine::Ref<Engine::SceneObject> ChocolateAddingAnim;

    void OnPress() override;
    void OnRelease() override;
    void MoveBackChocolateBox();
};

}  // namespace Game
