#pragma once
// CornSeed: the kernel spoon. Pressed, it scoops kernels from the bowl; dropped on the machine, it
// disappears into the adding clip (which reports the part).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class CornSeed : public InputsHandler {
    ENGINE_COMPONENT(CornSeed, InputsHandler)
    static void Describe(Engine::TypeBuilder<CornSeed>& t);

    Engine::Ref<Engine::SpriteRenderer> CornSeedOnthis;
    Engine::Ref<Engine::SceneObject> cornSeedAddingAnim;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence ScoopKernels();
};

}  // namespace Game
