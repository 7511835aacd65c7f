#pragma once
// SpicesMixing: the spice jar. A tap starts the sprinkling animation. It reports nothing itself: the
// level reports the part, for example from the end of that animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class SpicesMixing : public InputsHandler {
    ENGINE_COMPONENT(SpicesMixing, InputsHandler)
    static void Describe(Engine::TypeBuilder<SpicesMixing>& t);

    Engine::Ref<Engine::Animator> MixingAnim;

    void OnPress() override;
};

}  // namespace Game
