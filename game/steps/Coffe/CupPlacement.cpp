/*
 * Swaps the held cup for the one in its place: a press clears the hints, and the release makes the
 * swap without testing the position, then locks the cup before it reports.
 */
#include "game/steps/Coffe/CupPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CupPlacement)
void CupPlacement::Describe(Engine::TypeBuilder<CupPlacement>& t) {
    t.Field("sideCap", &CupPlacement::sideCap).Plays(Engine::Gesture::Release, 1).Target("sideCap");
}

void CupPlacement::OnPress() {
    InputsHandler::OnPress();
    HideHints();
}

void CupPlacement::OnRelease() {
    InputsHandler::OnRelease();
    sideCap->SetActive(true);
    HideImage();
    canDrag = false;
    HideHints();
    boxCollider2D->SetEnabled(false);
    Steps::Report(*this);
}

}  // namespace Game
