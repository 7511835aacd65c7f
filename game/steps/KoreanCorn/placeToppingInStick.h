#pragma once
// placeToppingInStick: a topping for the corn stick. Dropped on its slot on the stick (where the placed
// topping shows) it reports one part with its sound; dropped elsewhere it stays draggable.

#include "game/interaction/InputsHandler.h"

namespace Game {

class placeToppingInStick : public InputsHandler {
    ENGINE_COMPONENT(placeToppingInStick, InputsHandler)
    static void Describe(Engine::TypeBuilder<placeToppingInStick>& t);

    void OnRelease() override;
};

}  // namespace Game
