#pragma once
// OpenOilCap: the oil bottle's cap, tapped open: its clip runs. It reports nothing itself: the cap
// clip's end does.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class OpenOilCap : public InputsHandler {
    ENGINE_COMPONENT(OpenOilCap, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenOilCap>& t);

    // The cap's clip.
    Engine::Ref<Engine::Animator> Opencap;

    void OnPress() override;
};

}  // namespace Game
