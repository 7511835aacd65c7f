#pragma once
// BowledMeat: a piece of meat dropped into the pot: it hides (the slot's picture is the meat in the
// pot), one part is reported, its sound plays and the task dial shows 4 s.

#include "game/interaction/InputsHandler.h"

namespace Game {

class BowledMeat : public InputsHandler {
    ENGINE_COMPONENT(BowledMeat, InputsHandler)
    static void Describe(Engine::TypeBuilder<BowledMeat>& t);

    void OnRelease() override;
};

}  // namespace Game
