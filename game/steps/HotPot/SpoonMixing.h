#pragma once
// SpoonMixing: the stirring spoon. Dropped on its slot in the pot, it vanishes into the stirring
// animation and the task dial runs for 2 s. Dropped elsewhere it stays draggable. It reports nothing
// itself: the level reports the part, for example from the end of the stirring animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class SpoonMixing : public InputsHandler {
    ENGINE_COMPONENT(SpoonMixing, InputsHandler)
    static void Describe(Engine::TypeBuilder<SpoonMixing>& t);

    // The stirring animation's object.
    Engine::Ref<Engine::SceneObject> Anim;

    void OnRelease() override;
};

}  // namespace Game
