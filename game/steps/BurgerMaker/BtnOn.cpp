/*
 * Handles the tap in a fixed order: the base press, the task event, switching itself off, and last
 * the report.
 */
#include "game/steps/BurgerMaker/BtnOn.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(BtnOn)
void BtnOn::Describe(Engine::TypeBuilder<BtnOn>& t) {
    t.Plays(Engine::Gesture::Tap, 1);
}

void BtnOn::OnPress() {
    InputsHandler::OnPress();
    Steps::TaskEvent(*this);
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
