#pragma once
// OpenWraper: the pack's pull tab. The first drag frame disables it and starts the unwrapping animation,
// once; it does not follow the pointer and reports nothing itself (the animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class OpenWraper : public InputsHandler {
    ENGINE_COMPONENT(OpenWraper, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenWraper>& t);

    // The unwrapping animation.
    Engine::Ref<Engine::Animator> OpenWraperAnim;
    // Progress: the animation was started.
    bool isAnimActivated = false;

    void OnDrag() override;
};

}  // namespace Game
