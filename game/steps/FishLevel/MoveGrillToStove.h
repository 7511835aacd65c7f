#pragma once
// MoveGrillToStove: the grill, dropped on the stove: the grill on the stove shows with its placing sound,
// the carried one vanishes and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class MoveGrillToStove : public InputsHandler {
    ENGINE_COMPONENT(MoveGrillToStove, InputsHandler)
    static void Describe(Engine::TypeBuilder<MoveGrillToStove>& t);

    // The grill on the stove.
    Engine::Ref<Engine::SceneObject> GrillOnStove;

    void OnRelease() override;
};

}  // namespace Game
