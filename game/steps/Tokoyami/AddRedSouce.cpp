/*
 * Takes the released object to a target's place, then hides it and enables an animator that
 * carries on from there.
 */
#include "game/steps/Tokoyami/AddRedSouce.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddRedSouce)
void AddRedSouce::Describe(Engine::TypeBuilder<AddRedSouce>& t) {
    t.Field("TargetBrush", &AddRedSouce::TargetBrush)
        .Field("BrushAnim", &AddRedSouce::BrushAnim)
        .Plays(Engine::Gesture::Release, 0);
}

void AddRedSouce::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Brush());
}

Engine::Sequence AddRedSouce::Brush() {
    // TargetBrush's local position is applied as it is, so the two meet on screen only if their
    // parents have matching transforms.
    co_await Engine::WaitTween(Engine::Tween::LocalMove(GetTransform(), TargetBrush->LocalPosition(), 0.5f));
    HideImage();
    BrushAnim->SetEnabled(true);
}

}  // namespace Game
