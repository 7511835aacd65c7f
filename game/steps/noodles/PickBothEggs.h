#pragma once
// PickBothEggs: the egg bowl put down on its spot. Dropped there, it hands the scene from the last clip
// to its own and brings the two eggs out, 1.4 s and 3 s later. Elsewhere it stays draggable. It reports
// nothing itself.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PickBothEggs : public InputsHandler {
    ENGINE_COMPONENT(PickBothEggs, InputsHandler)
    static void Describe(Engine::TypeBuilder<PickBothEggs>& t);

    // The clip shown so far, and the one that takes over.
    Engine::Ref<Engine::SceneObject> LastAnimObj;
    Engine::Ref<Engine::SceneObject> thisAnimObj;
    // The two eggs that come out.
    Engine::Ref<Engine::SceneObject> Egg1;
    Engine::Ref<Engine::SceneObject> Egg2;

    void OnRelease() override;
    void ActivateEgg1();
    void ActivateEgg2();
};

}  // namespace Game
