#pragma once
// CutCreamShape: the cream cutter. Each release (anywhere; a plain tap does it too) plays the next cut
// animation and puts the cutter away until the level switches it on again; the release after the last
// cut reports one part, and the cutter then stays switched off, so it cannot report again.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class CutCreamShape : public InputsHandler {
    ENGINE_COMPONENT(CutCreamShape, InputsHandler)
    static void Describe(Engine::TypeBuilder<CutCreamShape>& t);

    // Cuts made.
    int count = 0;
    // One cut animation per release.
    std::vector<Engine::Ref<Engine::Animator>> Cuts;

    void OnRelease() override;
};

}  // namespace Game
