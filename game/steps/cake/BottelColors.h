#pragma once
// BottelColors: a food-colour bottle. Released (anywhere; a plain tap does it too), it goes onto the
// cake base, vanishes and starts the base's colouring animation. It reports nothing itself: the level
// reports the part, for example from the end of that animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class BottelColors : public InputsHandler {
    ENGINE_COMPONENT(BottelColors, InputsHandler)
    static void Describe(Engine::TypeBuilder<BottelColors>& t);

    // The colouring animation of the cake base; the bottle moves onto its object.
    Engine::Ref<Engine::Animator> Targetbase;

    void OnRelease() override;

private:
    Engine::Sequence Colour();
};

}  // namespace Game
