#pragma once
// GetCoffe: one coffee cherry on the tree. A press picks it (a burst, the tree shakes, leaves fall);
// the release drops it into the basket, which catches it, and reports one part. Once no cherry of the
// tree is still pickable, the basket leaves (a second after the last one).

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Game {

class GetCoffe : public InputsHandler {
    ENGINE_COMPONENT(GetCoffe, InputsHandler)
    static void Describe(Engine::TypeBuilder<GetCoffe>& t);

    // The tree's shake.
    Engine::Ref<Engine::Animator> TreeAnim;
    // The basket's catch; its object leaves after the last cherry.
    Engine::Ref<Engine::Animator> basketAnim;
    // This cherry in the basket.
    Engine::Ref<Engine::SceneObject> BasketItem;
    // The picking burst.
    Engine::Ref<Engine::ParticleSystem> Particle;
    // Every cherry of the tree, this one included.
    std::vector<Engine::Ref<GetCoffe>> getCoffes;
    // Progress.
    bool isItemSelected = false;
    // Falling leaves.
    Engine::Ref<Engine::ParticleSystem> leaves;
    // The cherry activates itself at start.
    bool istoshowEvent = false;

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
