#pragma once
// CrabBoiling: the raw crab. Released (anywhere; a plain tap does it too), it jumps into the pan and
// lies there raw. The boil itself starts from OnNoodleAddOnPan (bound in the level, for example to the
// end of the crab's landing clip): the lid goes on, the crab boils under it with the task timer, the
// lid lifts off and one part is reported. The boil runs once, however often the entry point is called.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class CrabBoiling : public InputsHandler {
    ENGINE_COMPONENT(CrabBoiling, InputsHandler)
    static void Describe(Engine::TypeBuilder<CrabBoiling>& t);

    // The raw crab as it lies in the pan, and the jump's target.
    Engine::Ref<Engine::SceneObject> UnBowledCrabInPan;
    // The lid.
    Engine::Ref<Engine::SceneObject> PanCap;
    // The boiling clip.
    Engine::Ref<Engine::Animator> BowlingAnim;

    void OnRelease() override;
    // Starts the covered-pan boil.
    void OnNoodleAddOnPan();

private:
    Engine::Sequence IntoThePan();
    bool boilStarted_ = false;
};

}  // namespace Game
