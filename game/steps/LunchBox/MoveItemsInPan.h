#pragma once
// MoveItemsInPan: one piece of a group tapped into the pan. Each piece jumps in and is shown lying
// there; the piece that lands last reports the group's one part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class MoveItemsInPan : public InputsHandler {
    ENGINE_COMPONENT(MoveItemsInPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<MoveItemsInPan>& t);

    // Where the piece jumps, and the piece shown lying there.
    Engine::Ref<Engine::Transform> targetObj;
    // Every piece of the group, this one included.
    std::vector<Engine::Ref<MoveItemsInPan>> moveItemsInPans;
    bool isItemsPlaced = false;

    void OnPress() override;

private:
    Engine::Sequence IntoThePan();
};

}  // namespace Game
