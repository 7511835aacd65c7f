#pragma once
// PutEggesInPan: one of two eggs put in the pan. Released (anywhere; a plain tap does it too), the egg
// jumps in and is shown lying there; when the second egg has landed, the pan boils under its lid (the
// eggs waiting outside are hidden by it) and reports the part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class PutEggesInPan : public InputsHandler {
    ENGINE_COMPONENT(PutEggesInPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<PutEggesInPan>& t);

    // The egg as it lies in the pan, and where it jumps.
    Engine::Ref<Engine::SceneObject> UnBowledEggInPan;
    Engine::Ref<Engine::SceneObject> PanCap;
    Engine::Ref<Engine::SceneObject> egg1;
    Engine::Ref<Engine::SceneObject> egg2;
    // The boiling clip; its object waits hidden.
    Engine::Ref<Engine::Animator> BowlingAnim;
    // Both eggs, this one included.
    std::vector<Engine::Ref<PutEggesInPan>> putEggesInPans;
    // Set when the egg has landed in the pan.
    bool isEggPut = false;

    void OnRelease() override;
    // Starts the covered-pan boil.
    void OnNoodleAddOnPan();

private:
    Engine::Sequence IntoThePan();
};

}  // namespace Game
