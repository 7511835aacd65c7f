#pragma once
// OpenOvenCap: the rice cooker's lid, tapped: it slides away to the left and one part is reported.
// PlayBowlerSound starts the cooker's boiling noise when sound is on.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class OpenOvenCap : public InputsHandler {
    ENGINE_COMPONENT(OpenOvenCap, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenOvenCap>& t);

    // Carries the cooker's boiling noise: it plays while the object is active.
    Engine::Ref<Engine::SceneObject> BowlerSound;

    void OnPress() override;

    void PlayBowlerSound();
};

}  // namespace Game
