#pragma once
// DirtStick: the cleaning stick. Released (anywhere; a plain tap does it too), it vanishes and its
// cleaning clip shows and plays. It reports nothing itself: the level reports the part, for example from
// the end of that clip.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class DirtStick : public InputsHandler {
    ENGINE_COMPONENT(DirtStick, InputsHandler)
    static void Describe(Engine::TypeBuilder<DirtStick>& t);

    // An object with the cleaning clip's animator.
    Engine::Ref<Engine::SceneObject> AnimObj;

    void OnRelease() override;
};

}  // namespace Game
