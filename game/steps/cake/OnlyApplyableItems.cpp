/*
 * On release the item is disabled and hidden first and OnComplete is raised last, so its listeners
 * run when the item is already gone from view.
 */
#include "game/steps/cake/OnlyApplyableItems.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OnlyApplyableItems)
void OnlyApplyableItems::Describe(Engine::TypeBuilder<OnlyApplyableItems>& t) {
    t.Field("OnComplete", &OnlyApplyableItems::OnComplete).Plays(Engine::Gesture::Release, 0);
}

void OnlyApplyableItems::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    OnComplete.Invoke();
}

}  // namespace Game
