#pragma once
// RemoveSkin: the loose skin. A tap plays the animator on its own object (the skin is pulled away). It
// reports nothing itself: the level reports the part, for example from the end of that animation.

#include "game/interaction/InputsHandler.h"

namespace Game {

class RemoveSkin : public InputsHandler {
    ENGINE_COMPONENT(RemoveSkin, InputsHandler)
    static void Describe(Engine::TypeBuilder<RemoveSkin>& t);

    void OnPress() override;
};

}  // namespace Game
