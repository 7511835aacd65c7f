#pragma once
// FishPlaceOnPlate: the grilled fish, dropped on the plate: it vanishes and the served-fish animation
// shows. It reports nothing itself (the animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class FishPlaceOnPlate : public InputsHandler {
    ENGINE_COMPONENT(FishPlaceOnPlate, InputsHandler)
    static void Describe(Engine::TypeBuilder<FishPlaceOnPlate>& t);

    // The served-fish animation.
    Engine::Ref<Engine::SceneObject> plateFishAnim;

    void OnRelease() override;
};

}  // namespace Game
