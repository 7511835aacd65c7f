#pragma once
// PutBowlingItems: a piece that goes into the boiling pot. Released (anywhere; a plain tap does it
// too), it vanishes into the pot and reports one part.

#include "game/interaction/InputsHandler.h"

namespace Game {

class PutBowlingItems : public InputsHandler {
    ENGINE_COMPONENT(PutBowlingItems, InputsHandler)
    static void Describe(Engine::TypeBuilder<PutBowlingItems>& t);

    void OnRelease() override;
};

}  // namespace Game
