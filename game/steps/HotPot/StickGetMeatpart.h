#pragma once
// StickGetMeatpart: the skewer. Released (anywhere; a plain tap does it too), it hides its own picture
// and starts the animation that slides the meat off. It stays pressable, so a second release only
// starts the running animation again. It reports nothing itself: the level reports the part, for
// example from the end of that animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class StickGetMeatpart : public InputsHandler {
    ENGINE_COMPONENT(StickGetMeatpart, InputsHandler)
    static void Describe(Engine::TypeBuilder<StickGetMeatpart>& t);

    Engine::Ref<Engine::Animator> AnimObj;

    void OnRelease() override;
};

}  // namespace Game
