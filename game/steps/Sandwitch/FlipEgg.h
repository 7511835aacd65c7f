#pragma once
// FlipEgg: the spatula for an egg: picked up it shows its loaded look, released anywhere (a tap too) it
// shows its empty look, hides, starts the flip clip and thins the oil. The flip clip calls ShowTimer:
// the task dial shows 2 s and 2.1 s later CompletTheTask reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class FlipEgg : public InputsHandler {
    ENGINE_COMPONENT(FlipEgg, InputsHandler)
    static void Describe(Engine::TypeBuilder<FlipEgg>& t);

    // The spatula while held and after the release.
    const Engine::Sprite* PickShape = nullptr;
    const Engine::Sprite* dropShape = nullptr;
    Engine::Ref<Engine::SpriteRenderer> thisSpoon;
    Engine::Ref<Engine::Animator> FlipAnimation;
    bool isSecondEgg = false;
    Engine::Ref<Engine::SpriteRenderer> Oil;

    void OnPress() override;
    void OnRelease() override;

    void ShowTimer();
    void CompletTheTask();
};

}  // namespace Game
