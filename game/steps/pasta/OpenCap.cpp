/*
 * Completes the whole step within the press, with no sequence or tween to wait for before the
 * report.
 */
#include "game/steps/pasta/OpenCap.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OpenCap)
void OpenCap::Describe(Engine::TypeBuilder<OpenCap>& t) {
    t.Field("istoshowStart", &OpenCap::istoshowStart)
        .Field("CloseCap", &OpenCap::CloseCap)
        .Method("ShowStart", &OpenCap::ShowStart)
        .Plays(Engine::Gesture::Tap, 1);
}

void OpenCap::OnPress() {
    InputsHandler::OnPress();
    CloseCap->SetActive(true);
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

// Sets only canDrag and leaves the collider alone, so it does not undo DisableSelf after the tap.
void OpenCap::ShowStart() {
    canDrag = true;
}

}  // namespace Game
