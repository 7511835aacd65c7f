#pragma once
// OnPopCronMachine: the popcorn machine's on switch. A tap runs the machine (its loop sound and a
// continuous buzz), hides the ingredients in it, and pops the corn in stages: popcorn in the machine
// after 1.4 s, popcorn rising out into the bowl after 3 s, when the sound and the buzz stop. The
// machine's clip reports the part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class OnPopCronMachine : public InputsHandler {
    ENGINE_COMPONENT(OnPopCronMachine, InputsHandler)
    static void Describe(Engine::TypeBuilder<OnPopCronMachine>& t);

    Engine::Ref<Engine::SceneObject> OffBtn;
    Engine::Ref<Engine::SceneObject> OnBtn;
    Engine::Ref<Engine::SceneObject> AnimationObj;
    Engine::Ref<Engine::SceneObject> seedObj;
    Engine::Ref<Engine::SceneObject> ChocoOBj;
    Engine::Ref<Engine::SceneObject> ButterObj;
    Engine::Ref<Engine::SceneObject> AddingPopCorn;
    Engine::Ref<Engine::SceneObject> InMachinePopcorn;
    Engine::Ref<Engine::SceneObject> FromUPPopCorn;
    Engine::Ref<Engine::SceneObject> FromUPPopCornBowl;

    void OnPress() override;
    void ActivatePopCornParticle();
    void ActivateUPcrons();
};

}  // namespace Game
