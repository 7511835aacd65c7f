#pragma once
// CornKatchup: the ketchup bottle. Released (anywhere; a plain tap does it too), it vanishes into the
// ketchup clip, which it shows. It reports nothing itself: the level reports the part, for example from
// the end of that clip.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CornKatchup : public InputsHandler {
    ENGINE_COMPONENT(CornKatchup, InputsHandler)
    static void Describe(Engine::TypeBuilder<CornKatchup>& t);

    Engine::Ref<Engine::SceneObject> AnimObj;

    void OnRelease() override;
};

}  // namespace Game
