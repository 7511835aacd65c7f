#pragma once
// PutNoodlesInPan: the noodles put in the pan. Released (anywhere; a plain tap does it too), they jump
// in and are shown lying there; OnNoodleAddOnPan (bound by the level, for example to the end of the
// plop into the water) boils them under the lid and reports the part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class PutNoodlesInPan : public InputsHandler {
    ENGINE_COMPONENT(PutNoodlesInPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<PutNoodlesInPan>& t);

    // The noodles as they lie in the pan, and where they jump.
    Engine::Ref<Engine::SceneObject> UnBowledNoodlesInPan;
    Engine::Ref<Engine::SceneObject> PanCap;
    // The boiling clip.
    Engine::Ref<Engine::Animator> BowlingAnim;

    void OnRelease() override;
    // Starts the covered-pan boil.
    void OnNoodleAddOnPan();
};

}  // namespace Game
