#pragma once
// OffPopCornMachine: the switch that turns a cooking machine off. A tap stops the machine's loop sound
// and buzz, shows the switch's off picture and the finished food, hides the machine's particles, bursts
// stars and reports its part after 1.5 s.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class OffPopCornMachine : public InputsHandler {
    ENGINE_COMPONENT(OffPopCornMachine, InputsHandler)
    static void Describe(Engine::TypeBuilder<OffPopCornMachine>& t);

    // The machine's particles, hidden.
    std::vector<Engine::Ref<Engine::SceneObject>> Particles;
    // The switch's other picture.
    Engine::Ref<Engine::SceneObject> TempOnBtnIcon;
    // The finished food in the machine.
    Engine::Ref<Engine::SceneObject> PopCornImageInMachine;

    void OnPress() override;
    void Complete();
};

}  // namespace Game
