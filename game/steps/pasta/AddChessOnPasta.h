#pragma once
// AddChessOnPasta: the cheese grater, held down over the pasta (never dragged). It pops in at the start
// and is ready 0.4 s later; while held it buzzes, grates and the cheese falls; the grating clip's end
// (EndTask) lays the cheese on the pasta, stops the buzz and reports one part, held or not.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class AddChessOnPasta : public InputsHandler {
    ENGINE_COMPONENT(AddChessOnPasta, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddChessOnPasta>& t);

    // The grater, which pops in.
    Engine::Ref<Engine::Transform> ChessChoper;
    // Falling cheese.
    Engine::Ref<Engine::SceneObject> ChessPartilces;
    // The grating clip.
    Engine::Ref<Engine::Animator> ChessAnim;
    // The grated cheese on the pasta.
    Engine::Ref<Engine::SpriteRenderer> ChessOnPizza;

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;
    // Ready to be pressed: the hints and the collider on.
    void ShowHintAndWorking();
    // The grating clip's end.
    void EndTask();
};

}  // namespace Game
