#pragma once
// HangChiken: the chicken, dropped on the hook: it hides, the task timer shows 5 s and the hanging-and-
// roasting animation starts. It reports nothing itself (the animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class HangChiken : public InputsHandler {
    ENGINE_COMPONENT(HangChiken, InputsHandler)
    static void Describe(Engine::TypeBuilder<HangChiken>& t);

    // The hanging and roasting animation.
    Engine::Ref<Engine::Animator> targetObj;

    void OnRelease() override;
};

}  // namespace Game
