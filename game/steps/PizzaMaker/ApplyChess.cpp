/*
 * Completes its part on the press itself, with no sequence to wait for. The handler is switched
 * off before the report, so the one part declared in Describe is not offered for a second tap.
 */
#include "game/steps/PizzaMaker/ApplyChess.h"

#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ApplyChess)
void ApplyChess::Describe(Engine::TypeBuilder<ApplyChess>& t) {
    t.Field("cheesTray", &ApplyChess::cheesTray).Plays(Engine::Gesture::Tap, 1);
}

void ApplyChess::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
