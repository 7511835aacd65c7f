#pragma once
// FilpBread: the spatula for the bread, released anywhere (a tap too): it hides and the flip clip takes
// the place of the clip before it. The flip clip calls ShowTimer: the task dial shows 2 s and 2.1 s later
// CompletTheTask takes the oil away and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class FilpBread : public InputsHandler {
    ENGINE_COMPONENT(FilpBread, InputsHandler)
    static void Describe(Engine::TypeBuilder<FilpBread>& t);

    Engine::Ref<Engine::SpriteRenderer> thisSpoon;
    Engine::Ref<Engine::SceneObject> FlipAnimation;
    // The clip the flip replaces.
    Engine::Ref<Engine::SceneObject> OldAnim;
    Engine::Ref<Engine::SpriteRenderer> Oil;

    void OnPress() override;
    void OnRelease() override;

    void ShowTimer();
    void CompletTheTask();
};

}  // namespace Game
