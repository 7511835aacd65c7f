#pragma once
// MoveBeanBowl: the bowl of picked cherries. It activates itself at start; a tap hides it and starts
// the pouring animation, whose end calls AnimationComplete, which reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class MoveBeanBowl : public InputsHandler {
    ENGINE_COMPONENT(MoveBeanBowl, InputsHandler)
    static void Describe(Engine::TypeBuilder<MoveBeanBowl>& t);

    // The bowl pouring the cherries out.
    Engine::Ref<Engine::Animator> BowlBeansAdding;

    void OnStart() override;
    void OnPress() override;
    // The end of the pouring clip.
    void AnimationComplete();
};

}  // namespace Game
