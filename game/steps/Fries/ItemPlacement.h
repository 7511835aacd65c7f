#pragma once
// ItemPlacement: the peeled potato, dropped into the cutting machine: it vanishes, the potato in the
// machine shows with its sound and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ItemPlacement : public InputsHandler {
    ENGINE_COMPONENT(ItemPlacement, InputsHandler)
    static void Describe(Engine::TypeBuilder<ItemPlacement>& t);

    // The potato in the machine.
    Engine::Ref<Engine::SceneObject> placementItem;

    void OnRelease() override;
};

}  // namespace Game
