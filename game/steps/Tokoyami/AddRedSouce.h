#pragma once
// AddRedSouce: the red sauce bottle, released anywhere (a tap too): it moves to the brush's place, hides
// and the brushing clip starts. It reports nothing itself (the clip reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class AddRedSouce : public InputsHandler {
    ENGINE_COMPONENT(AddRedSouce, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddRedSouce>& t);

    Engine::Ref<Engine::Transform> TargetBrush;
    Engine::Ref<Engine::Animator> BrushAnim;

    void OnRelease() override;

private:
    Engine::Sequence Brush();
};

}  // namespace Game
