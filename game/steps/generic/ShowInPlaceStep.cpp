/*
 * One tap does the whole step within a single call: the replacement appears before the object's
 * own sprite is hidden, and the report follows with no delay.
 */
#include "game/steps/generic/ShowInPlaceStep.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ShowInPlaceStep)
void ShowInPlaceStep::Describe(Engine::TypeBuilder<ShowInPlaceStep>& t) {
    t.Field("sideCap", &ShowInPlaceStep::sideCap).Plays(Engine::Gesture::Tap, 1);
}

void ShowInPlaceStep::OnPress() {
    InputsHandler::OnPress();
    sideCap->SetActive(true);
    HideImage();
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
