#pragma once
// PlatePetty: a fried patty, dropped onto the plate. On the plate it hops into place; unless it was the
// last one, the oil bottle comes back beside the pan for the next patty. One part. Released away from
// the plate it stays draggable.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PlatePetty : public InputsHandler {
    ENGINE_COMPONENT(PlatePetty, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlatePetty>& t);

    // The patty on the plate.
    Engine::Ref<Engine::SceneObject> Active_Petty_In_Plate;
    Engine::Ref<Engine::SceneObject> Current_Indi;
    // Shown again for the next patty.
    Engine::Ref<Engine::SceneObject> Stove_Coll;
    // The oil bottle (with a box collider), brought back, and its marker.
    Engine::Ref<Engine::SceneObject> Oil_Bottle;
    Engine::Ref<Engine::SceneObject> Oil_Bottle_Indi;
    // The last patty: the bottle does not come back.
    bool islast = false;

    void OnRelease() override;

private:
    Engine::Sequence OnPlate();
};

}  // namespace Game
