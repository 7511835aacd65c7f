#pragma once
// StickSouce: the sauce bottle. A tap hides it and plays the saucing clip. It reports nothing
// itself: the level reports the part, for example from the end of that clip.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class StickSouce : public InputsHandler {
    ENGINE_COMPONENT(StickSouce, InputsHandler)
    static void Describe(Engine::TypeBuilder<StickSouce>& t);

    Engine::Ref<Engine::Animator> AnimObj;

    void OnPress() override;
};

}  // namespace Game
