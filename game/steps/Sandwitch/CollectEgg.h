#pragma once
// CollectEgg: an egg, tapped: it jumps to its place (height JumpPower, over 1 s) with its sound, hides
// there and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CollectEgg : public InputsHandler {
    ENGINE_COMPONENT(CollectEgg, InputsHandler)
    static void Describe(Engine::TypeBuilder<CollectEgg>& t);

    // Where the egg jumps to.
    Engine::Ref<Engine::SceneObject> TargetEgg;
    float JumpPower = 1;

    void OnPress() override;

    void StopWorkingSound();
    void PlayEffectSound();

private:
    Engine::Sequence JumpToPlace();
};

}  // namespace Game
