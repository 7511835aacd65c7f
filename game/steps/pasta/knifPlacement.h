#pragma once
// knifPlacement: the knife for the vegetables. Picked up, it draws above the board and turns blade-down;
// released (anywhere; a plain tap does it too), it vanishes and the cutting clip runs. It reports
// nothing itself: the clip's end does.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Game {

class knifPlacement : public InputsHandler {
    ENGINE_COMPONENT(knifPlacement, InputsHandler)
    static void Describe(Engine::TypeBuilder<knifPlacement>& t);

    // The cutting clip.
    Engine::Ref<Engine::Animator> CuttingAnim;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
