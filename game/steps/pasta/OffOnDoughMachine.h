#pragma once
// OffOnDoughMachine: the pasta machine's switch, tapped on: the machine's clip runs. It reports nothing
// itself: the clip's end does.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class OffOnDoughMachine : public InputsHandler {
    ENGINE_COMPONENT(OffOnDoughMachine, InputsHandler)
    static void Describe(Engine::TypeBuilder<OffOnDoughMachine>& t);

    // Kept for the designers (not read).
    Engine::Ref<Engine::SceneObject> OffMachineBtn;
    // The machine's clip.
    Engine::Ref<Engine::Animator> AnimObj;

    void OnPress() override;
};

}  // namespace Game
