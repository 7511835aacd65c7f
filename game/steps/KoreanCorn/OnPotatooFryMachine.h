#pragma once
// OnPotatooFryMachine: the fryer's switch. A tap lights the switch, starts the fryer's noise (only
// with sound on) and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class OnPotatooFryMachine : public InputsHandler {
    ENGINE_COMPONENT(OnPotatooFryMachine, InputsHandler)
    static void Describe(Engine::TypeBuilder<OnPotatooFryMachine>& t);

    // The lit switch.
    Engine::Ref<Engine::SceneObject> OnBtnImage;
    // The fryer's noise: a looping source that plays while its object is active.
    Engine::Ref<Engine::SceneObject> stoveSound;

    void OnPress() override;
};

}  // namespace Game
