#pragma once
// PlaceDoughInMachine: the dough fed into the pasta machine. Dropped on its slot, it shows inside the
// machine and reports one part; elsewhere it stays draggable. ChangeToolsPostion brings the bowl in and
// sends the plate away.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class PlaceDoughInMachine : public InputsHandler {
    ENGINE_COMPONENT(PlaceDoughInMachine, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlaceDoughInMachine>& t);

    // The dough inside the machine.
    Engine::Ref<Engine::SceneObject> DounghInMachine;
    Engine::Ref<Engine::Transform> Plate;
    Engine::Ref<Engine::Transform> Bowl;

    void OnRelease() override;
    void ChangeToolsPostion();
};

}  // namespace Game
