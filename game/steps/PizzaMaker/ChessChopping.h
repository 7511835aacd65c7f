#pragma once
// ChessChopping: the cheese grater over the pizza, held down in place (never dragged). It pops in and
// is ready 0.5 s later; while held it buzzes, grates and the cheese falls. The grating clip's end
// (AnimEnd) makes it done; the release after that lays the cheese, sends the grater, the topping
// bowls and the pizza holder away, brings the oven in and lowers its tray, and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class ChessChopping : public InputsHandler {
    ENGINE_COMPONENT(ChessChopping, InputsHandler)
    static void Describe(Engine::TypeBuilder<ChessChopping>& t);

    // The grater, which pops in.
    Engine::Ref<Engine::Transform> ChessChoper;
    // Falling cheese.
    Engine::Ref<Engine::SceneObject> ChessPartilces;
    // The grating clip.
    Engine::Ref<Engine::Animator> ChessAnim;
    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> ChessOnTool;
    // The cheese on the pizza.
    Engine::Ref<Engine::SpriteRenderer> ChessOnPizza;
    Engine::Ref<Engine::Transform> toppingBowls;
    Engine::Ref<Engine::Transform> PizzaHolder;
    Engine::Ref<Engine::Transform> oven;
    Engine::Ref<Engine::Transform> tray;
    bool isAnimComplete = false;

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;
    // Ready to be pressed in place.
    void ShowHintAndWorking();
    // The grating clip's end.
    void AnimEnd();
    // The cheese laid; the toppings leave and the oven comes in; then the report.
    void EndTask();

private:
    Engine::Sequence ToTheOven();
};

}  // namespace Game
