/*
 * Turns a release into a single jump to a target and holds the report back until the jump has
 * ended.
 */
#include "game/steps/Tempura/JihngaPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(JihngaPlacement)
void JihngaPlacement::Describe(Engine::TypeBuilder<JihngaPlacement>& t) {
    t.Field("TargetItem", &JihngaPlacement::TargetItem).Plays(Engine::Gesture::Release, 1);
}

void JihngaPlacement::OnRelease() {
    InputsHandler::OnRelease();
    // Comes first, so that a release during the 0.5 s jump does not start a second one.
    Steps::DisableSelf(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    StartSequence(JumpToPlace());
}

Engine::Sequence JihngaPlacement::JumpToPlace() {
    // Waits on the tween itself, so hiding and reporting stay in step with the landing if the
    // duration changes.
    co_await Engine::WaitTween(Engine::Tween::Jump(GetTransform(), TargetItem->Position(), 3, 1, 0.5f));
    HideImage();
    Steps::Report(*this);
}

}  // namespace Game
