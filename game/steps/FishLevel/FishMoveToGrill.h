#pragma once
// FishMoveToGrill: the fish, dropped on the grill: the fish on the grill shows with its placing sound,
// the carried one hides and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class FishMoveToGrill : public InputsHandler {
    ENGINE_COMPONENT(FishMoveToGrill, InputsHandler)
    static void Describe(Engine::TypeBuilder<FishMoveToGrill>& t);

    // The fish on the grill.
    Engine::Ref<Engine::SceneObject> FishOnGril;

    void OnRelease() override;
};

}  // namespace Game
