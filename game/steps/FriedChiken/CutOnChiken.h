#pragma once
// CutOnChiken: a cut mark on the chicken. A tap disables it and starts the cutting animation; it reports
// nothing itself (the animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class CutOnChiken : public InputsHandler {
    ENGINE_COMPONENT(CutOnChiken, InputsHandler)
    static void Describe(Engine::TypeBuilder<CutOnChiken>& t);

    // The cutting animation.
    Engine::Ref<Engine::Animator> CutAnim;

    void OnPress() override;
};

}  // namespace Game
