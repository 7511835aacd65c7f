#pragma once
// CollectCherry: the cherries on their branch. A tap starts the picking animation. It reports nothing
// itself: the level reports the part, for example from the end of that animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class CollectCherry : public InputsHandler {
    ENGINE_COMPONENT(CollectCherry, InputsHandler)
    static void Describe(Engine::TypeBuilder<CollectCherry>& t);

    Engine::Ref<Engine::Animator> PlayAnim;

    void OnPress() override;
};

}  // namespace Game
