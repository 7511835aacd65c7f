#pragma once
// Net: the scooping net. Pressed, it draws above the scene; released (anywhere; a plain tap does it too),
// it flies onto its working animation, vanishes and starts that animation. It reports nothing itself:
// the level reports the part, for example from the end of the net's working animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class Net : public InputsHandler {
    ENGINE_COMPONENT(Net, InputsHandler)
    static void Describe(Engine::TypeBuilder<Net>& t);

    // The net's working animation: an object with an animator.
    Engine::Ref<Engine::SceneObject> AnimationObj;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence GoToWork();
};

}  // namespace Game
