#pragma once
// wastRemove: a piece of waste for the bin. While it is held the bin comes up and the waste draws above
// everything; dropped on the bin it is thrown away (it vanishes and takes no more presses) and one part
// is reported; dropped elsewhere the bin goes back down and the waste can be picked up again.
// ShowBackDustbin lowers the bin after a short wait.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class wastRemove : public InputsHandler {
    ENGINE_COMPONENT(wastRemove, InputsHandler)
    static void Describe(Engine::TypeBuilder<wastRemove>& t);

    // The bin that rises into view.
    Engine::Ref<Engine::Transform> Dustbin;
    // The waste's resting drawing order, taken from its sprite at start.
    int sortingLayer = 10;

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;
    void ShowBackDustbin();
};

}  // namespace Game
