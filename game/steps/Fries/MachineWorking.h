#pragma once
// MachineWorking: the cutting machine's lever. A tap disables it and starts the machine's animation; it
// reports nothing itself (the animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class MachineWorking : public InputsHandler {
    ENGINE_COMPONENT(MachineWorking, InputsHandler)
    static void Describe(Engine::TypeBuilder<MachineWorking>& t);

    // The cutting machine's animation.
    Engine::Ref<Engine::Animator> Anim_obj;

    void OnPress() override;
};

}  // namespace Game
