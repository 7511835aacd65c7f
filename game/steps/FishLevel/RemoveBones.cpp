/*
 * Clears the hints when the bones are picked up and completes the step when a release finds the
 * slot.
 */
#include "game/steps/FishLevel/RemoveBones.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(RemoveBones)
void RemoveBones::Describe(Engine::TypeBuilder<RemoveBones>& t) {
    t.Plays(Engine::Gesture::DragToSlot, 1);
}

void RemoveBones::OnPress() {
    InputsHandler::OnPress();
    HideHints();
}

void RemoveBones::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    // The tween runs on after this call, so the part is reported while the bones are still
    // shrinking.
    Engine::Tween::Scale(GetTransform(), 0, 1);
    Steps::Report(*this);
}

}  // namespace Game
