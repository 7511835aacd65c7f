/*
 * Swaps the still strip for the animated one on the first press. It disables itself before the
 * swap so that a second press does not repeat it, and declares 0 parts because it reports none.
 */
#include "game/steps/Applepie/ApplyStrip.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ApplyStrip)
void ApplyStrip::Describe(Engine::TypeBuilder<ApplyStrip>& t) {
    t.Field("StripAnimated", &ApplyStrip::StripAnimated).Plays(Engine::Gesture::Tap, 0);
}

void ApplyStrip::OnStart() {
    InputsHandler::OnStart();
    ShowHints();
}

void ApplyStrip::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    StripAnimated->SetActive(true);
    HideImage();
}

}  // namespace Game
