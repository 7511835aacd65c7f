#pragma once
// AddBeans: the pan of roasted beans. A tap swaps it for the pouring pan, which tilts over the
// grinder's jug and pours for 3 s (the beans leave the pan and fill the jug), tilts back and leaves.
// One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AddBeans : public InputsHandler {
    ENGINE_COMPONENT(AddBeans, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddBeans>& t);

    // The pan that pours.
    Engine::Ref<Engine::SceneObject> AnimatedPan;
    // The beans before (in the pan) and after (in the jug).
    Engine::Ref<Engine::SpriteRenderer> beanInBowl;
    Engine::Ref<Engine::SpriteRenderer> beanInJug;
    // The falling beans.
    Engine::Ref<Engine::SceneObject> Particles;

    void OnPress() override;

private:
    Engine::Sequence PourBeans();
};

}  // namespace Game
