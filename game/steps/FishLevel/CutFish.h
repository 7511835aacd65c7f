#pragma once
// CutFish: the cleaver, dropped on the fish: the uncut fish makes way for the cutting animation and the
// cleaver hides its own picture. It reports nothing itself (the animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class CutFish : public InputsHandler {
    ENGINE_COMPONENT(CutFish, InputsHandler)
    static void Describe(Engine::TypeBuilder<CutFish>& t);

    // The cutting animation.
    Engine::Ref<Engine::Animator> Anim;
    // The uncut fish.
    Engine::Ref<Engine::SceneObject> Fish;

    void OnRelease() override;
};

}  // namespace Game
