#pragma once
// DoughReady: a shaped patty, dragged onto the plate. Over the plate it vanishes, the patty on the plate
// hops in, and unless it is the last portion the next portion's meat becomes tappable with its markers.
// One part. Nothing in code makes it draggable: its data does (canDrag and its collider preset on; the
// object itself stays hidden until the patty press shows it).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class DoughReady : public InputsHandler {
    ENGINE_COMPONENT(DoughReady, InputsHandler)
    static void Describe(Engine::TypeBuilder<DoughReady>& t);

    // The patty shown on the plate.
    Engine::Ref<Engine::SceneObject> Active_Meat_In_Plate;
    // The plate's marker, hidden when placed.
    Engine::Ref<Engine::SceneObject> Plate_Indi;
    // Shown again for the next portion.
    Engine::Ref<Engine::SceneObject> Trey_Collider;
    Engine::Ref<Engine::SceneObject> Bowl_Indi;
    // The next portion's meat (a box collider and a step script).
    Engine::Ref<Engine::SceneObject> Next_Bowl_Dough;
    // The last portion: no hand-over.
    bool islast = false;

    void OnDrag() override;

private:
    Engine::Sequence OnPlate();
};

}  // namespace Game
