#pragma once
// Lemon: the lemon half. A tap makes way for the squeezing animation and fades the two juice layers in
// over 3 s. It reports nothing itself (the squeezing animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class Lemon : public InputsHandler {
    ENGINE_COMPONENT(Lemon, InputsHandler)
    static void Describe(Engine::TypeBuilder<Lemon>& t);

    // The squeezing animation.
    Engine::Ref<Engine::SceneObject> animObj;
    // Juice layers; start transparent.
    Engine::Ref<Engine::SpriteRenderer> LemonLayr;
    Engine::Ref<Engine::SpriteRenderer> LemonLayr1;

    void OnPress() override;
};

}  // namespace Game
