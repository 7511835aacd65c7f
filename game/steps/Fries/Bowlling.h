#pragma once
// Bowlling: the raw fries, dropped at the pan: the bowl slides away with a splash, the fries fry for 5 s
// in the boiling oil (the task timer shows it) while they turn golden; then one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class Bowlling : public InputsHandler {
    ENGINE_COMPONENT(Bowlling, InputsHandler)
    static void Describe(Engine::TypeBuilder<Bowlling>& t);

    // The boiling oil.
    Engine::Ref<Engine::Animator> oilAnim;
    // Raw and fried fries.
    Engine::Ref<Engine::SpriteRenderer> simpleFries;
    Engine::Ref<Engine::SpriteRenderer> BowiledFries;
    // The bowl the fries came in; slid out.
    Engine::Ref<Engine::Transform> Bowl;
    // The splash.
    Engine::Ref<Engine::SceneObject> friesParticle;

    void OnRelease() override;

private:
    Engine::Sequence Fry();
};

}  // namespace Game
