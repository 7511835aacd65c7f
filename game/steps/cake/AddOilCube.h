#pragma once
// AddOilCube: the butter cubes. Released (anywhere; a plain tap does it too), they go into the pan,
// the plate leaves, and the butter melts for 1.5 s on the task dial, with its sound and a buzz. The
// cubes stay pressable until they have landed in the pan; a release after the first one starts
// nothing (one melt, one part).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class AddOilCube : public InputsHandler {
    ENGINE_COMPONENT(AddOilCube, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddOilCube>& t);

    // The cubes in the pan, hidden until dropped.
    Engine::Ref<Engine::SpriteRenderer> cubes;
    // The melted butter; starts transparent and small.
    Engine::Ref<Engine::SpriteRenderer> OilShape;
    // The plate the cubes came from, slid out.
    Engine::Ref<Engine::Transform> CubesPlate;
    // Melting particles.
    Engine::Ref<Engine::SceneObject> OilParticle;
    // Progress: the melt has started.
    bool isMelting = false;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence Melt();
};

}  // namespace Game
