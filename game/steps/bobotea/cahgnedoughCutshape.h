#pragma once
// cahgnedoughCutshape: one dough piece of a group that is cut to shape by tapping each piece. A tap gives
// the piece its cut shape and a hop; when every piece of the group has changed, the last one tapped
// reports the group's one part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Sprite;
}

namespace Game {

class cahgnedoughCutshape : public InputsHandler {
    ENGINE_COMPONENT(cahgnedoughCutshape, InputsHandler)
    static void Describe(Engine::TypeBuilder<cahgnedoughCutshape>& t);

    bool isShapChanged = false;
    // The piece's shape after the tap.
    const Engine::Sprite* ChangeShape = nullptr;
    // Every piece of the group, this one included.
    std::vector<Engine::Ref<cahgnedoughCutshape>> changedoughCutshapes;

    void OnPress() override;
};

}  // namespace Game
