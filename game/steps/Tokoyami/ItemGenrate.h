#pragma once
// ItemGenrate: the dispenser, dragged over the pan's holes: each hole it passes fills (it shows and pops
// to full size, with the dispenser's sound) and, when isItemsToChangeShape, the dispenser shrinks by 0.05
// per hole while dragged and is set back to 0.8 on release. A release once every hole is filled reports
// one part and switches the dispenser off; an earlier release reports nothing (the player drags again).
// Every slot of its PositionHandler is a hole and carries an ItemsCheck.

#include "game/interaction/InputsHandler.h"

namespace Game {

class ItemGenrate : public InputsHandler {
    ENGINE_COMPONENT(ItemGenrate, InputsHandler)
    static void Describe(Engine::TypeBuilder<ItemGenrate>& t);

    // Shrink the dispenser per filled hole.
    bool isItemsToChangeShape = true;

    void OnDrag() override;
    void OnRelease() override;

private:
    bool AllFilled() const;
};

}  // namespace Game
