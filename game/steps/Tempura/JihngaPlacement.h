#pragma once
// JihngaPlacement: a shrimp, released anywhere (a tap too): it jumps high onto its place (0.5 s) with its
// sound, hides there and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class JihngaPlacement : public InputsHandler {
    ENGINE_COMPONENT(JihngaPlacement, InputsHandler)
    static void Describe(Engine::TypeBuilder<JihngaPlacement>& t);

    // Where the shrimp jumps to.
    Engine::Ref<Engine::Transform> TargetItem;

    void OnRelease() override;

private:
    Engine::Sequence JumpToPlace();
};

}  // namespace Game
