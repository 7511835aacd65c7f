#pragma once
// ActivateCronPickerMachin: the corn picker's switch. A tap starts the picker's clip (which reports the
// part); the picker rolls in with its placing sound when the step opens.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class ActivateCronPickerMachin : public InputsHandler {
    ENGINE_COMPONENT(ActivateCronPickerMachin, InputsHandler)
    static void Describe(Engine::TypeBuilder<ActivateCronPickerMachin>& t);

    Engine::Ref<Engine::Animator> MachinAnim;

    void OnStart() override;
    void OnPress() override;
};

}  // namespace Game
