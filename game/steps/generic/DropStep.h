#pragma once
// DropStep: an object that acts when released on one of its drop slots: it disables and hides itself
// (the slot's object, shown by the search, is the placed version), shows its result objects, plays its
// placing sound and reports one part. Released elsewhere it stays draggable.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class DropStep : public InputsHandler {
    ENGINE_COMPONENT(DropStep, InputsHandler)
    static void Describe(Engine::TypeBuilder<DropStep>& t);

    std::vector<Engine::Ref<Engine::SceneObject>> results;
    // Drawing order while held, and after.
    int heldOrder = 20;
    int restOrder = 0;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
