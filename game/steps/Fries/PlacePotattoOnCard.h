#pragma once
// PlacePotattoOnCard: the washed potato. A tap puts it on the board: it shrinks to nothing (its collider
// stays on; an object at scale 0 takes no press), the potato on the board shows and one part is reported.

#include "game/interaction/InputsHandler.h"

namespace Game {

class PlacePotattoOnCard : public InputsHandler {
    ENGINE_COMPONENT(PlacePotattoOnCard, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlacePotattoOnCard>& t);

    void OnPress() override;
};

}  // namespace Game
