#pragma once
// PlaceitemForCutting: an item carried to the board for cutting. Released (anywhere; a plain tap does
// it too), it stays where it was put, plays its placing sound and reports one part.

#include "game/interaction/InputsHandler.h"

namespace Game {

class PlaceitemForCutting : public InputsHandler {
    ENGINE_COMPONENT(PlaceitemForCutting, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlaceitemForCutting>& t);

    void OnRelease() override;
};

}  // namespace Game
