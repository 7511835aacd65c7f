#pragma once
// Mixing: stirring the roasting beans, held through the whole stirring clip: each press starts the
// clip from its beginning, with its sound and a buzz; a release stops it. The clip's end calls
// CheckComplete, which reports one part (while the player still holds); sound and buzz stop at the
// release that follows.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class Mixing : public InputsHandler {
    ENGINE_COMPONENT(Mixing, InputsHandler)
    static void Describe(Engine::TypeBuilder<Mixing>& t);

    // The stirring animation.
    Engine::Ref<Engine::Animator> MixingAnimation;
    // Progress.
    bool isComplete = false;

    void OnPress() override;
    void OnRelease() override;
    // The end of the stirring clip.
    void CheckComplete();
};

}  // namespace Game
