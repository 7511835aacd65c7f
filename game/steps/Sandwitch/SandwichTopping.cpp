/*
 * Swaps a dragged topping for its placed copy once the shared release handling has found the slot,
 * then reports in the same call.
 */
#include "game/steps/Sandwitch/SandwichTopping.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(SandwichTopping)
void SandwichTopping::Describe(Engine::TypeBuilder<SandwichTopping>& t) {
    t.Field("TargetObj", &SandwichTopping::TargetObj).Plays(Engine::Gesture::DragToSlot, 1);
}

void SandwichTopping::OnRelease() {
    InputsHandler::OnRelease();
    // A miss changes nothing here, so the topping can be dragged again and no part is counted.
    if (!_positionHandler().IsPosFound()) return;
    TargetObj->SetActive(true);
    Steps::DisableSelf(*this);
    HideImage();
    Steps::Report(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
}

}  // namespace Game
