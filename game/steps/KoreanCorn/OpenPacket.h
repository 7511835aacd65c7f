#pragma once
// OpenPacket: the sauce packet. Released (anywhere; a plain tap does it too), it vanishes and the
// opening clip plays. It reports nothing itself: the level reports the part, for example from the end of
// that clip.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class OpenPacket : public InputsHandler {
    ENGINE_COMPONENT(OpenPacket, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenPacket>& t);

    Engine::Ref<Engine::Animator> AnimObj;

    void OnRelease() override;
};

}  // namespace Game
