#pragma once
// Wheel: the reel. A tap disables it and starts its winding animation; it reports nothing itself (the
// animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class Wheel : public InputsHandler {
    ENGINE_COMPONENT(Wheel, InputsHandler)
    static void Describe(Engine::TypeBuilder<Wheel>& t);

    // The winding animation.
    Engine::Ref<Engine::Animator> nullAnim;

    void OnPress() override;
};

}  // namespace Game
