#pragma once
// CollectedVanilla: an ingredient taken from the fridge into its outline on the tray. Released
// (anywhere; a plain tap does it too), it vanishes, its outline hides and the placed version shows. It
// reports nothing itself: the level reports the part, for example from the placed version's
// animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CollectedVanilla : public InputsHandler {
    ENGINE_COMPONENT(CollectedVanilla, InputsHandler)
    static void Describe(Engine::TypeBuilder<CollectedVanilla>& t);

    // The placed bottle, shown.
    Engine::Ref<Engine::SceneObject> VanilaBottal;
    // Its outline, hidden.
    Engine::Ref<Engine::SceneObject> VanillaBottalShadow;

    void OnRelease() override;
};

}  // namespace Game
