#pragma once
// CreateDesign: latte art on the cup. A tap hides the marker, starts the drawing animation and reports
// the first part; the end of the drawing calls ShowEffect, after which the cup bounces on and on and
// the second part comes in 2.1 s later.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class CreateDesign : public InputsHandler {
    ENGINE_COMPONENT(CreateDesign, InputsHandler)
    static void Describe(Engine::TypeBuilder<CreateDesign>& t);

    // The latte-art drawing.
    Engine::Ref<Engine::Animator> CoffeDesingAnim;
    // The cup, which bounces at the end.
    Engine::Ref<Engine::Transform> CoffeCup;

    void OnPress() override;
    // The end of the drawing.
    void ShowEffect();

private:
    Engine::Sequence Bounce();
};

}  // namespace Game
