#pragma once
// bananaPil: the banana. The first tap peels it (the unpeeled banana gives way to the peeled one); the
// next tap reports one part, and then the banana takes no more taps, so it cannot report again.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class bananaPil : public InputsHandler {
    ENGINE_COMPONENT(bananaPil, InputsHandler)
    static void Describe(Engine::TypeBuilder<bananaPil>& t);

    // The peel stage: 0 unpeeled.
    int count = 0;
    // The banana per stage: 0 unpeeled, 1 peeled.
    std::vector<Engine::Ref<Engine::SceneObject>> BananaShapes;

    void OnPress() override;
};

}  // namespace Game
