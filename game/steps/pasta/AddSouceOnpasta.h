#pragma once
// AddSouceOnpasta: the sauce jug. Released (anywhere; a plain tap does it too), it vanishes and its
// saucing clip runs. It reports nothing itself: the clip's end does.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class AddSouceOnpasta : public InputsHandler {
    ENGINE_COMPONENT(AddSouceOnpasta, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddSouceOnpasta>& t);

    // The saucing clip's object.
    Engine::Ref<Engine::SceneObject> SouceAnim;

    void OnRelease() override;
};

}  // namespace Game
