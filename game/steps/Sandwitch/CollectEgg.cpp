/*
 * Turns one tap into one jump: OnPress disables the egg first, so a second tap cannot start
 * another, and JumpToPlace hides and reports it on landing. The two sound methods are not used on
 * that path; Describe registers them by name.
 */
#include "game/steps/Sandwitch/CollectEgg.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CollectEgg)
void CollectEgg::Describe(Engine::TypeBuilder<CollectEgg>& t) {
    t.Field("TargetEgg", &CollectEgg::TargetEgg)
        .Field("JumpPower", &CollectEgg::JumpPower)
        .Method("StopWorkingSound", &CollectEgg::StopWorkingSound)
        .Method("PlayEffectSound", &CollectEgg::PlayEffectSound)
        .Plays(Engine::Gesture::Tap, 1);
}

void CollectEgg::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    StartSequence(JumpToPlace());
}

Engine::Sequence CollectEgg::JumpToPlace() {
    // The target's world position is read once, as the jump starts, so a target that moves later
    // is not followed.
    co_await Engine::WaitTween(
        Engine::Tween::Jump(GetTransform(), TargetEgg->GetTransform().Position(), JumpPower, 1, 1));
    HideImage();
    Steps::Report(*this);
}

void CollectEgg::StopWorkingSound() {
    Audio().StopSound(AudioType::Loop);
}

void CollectEgg::PlayEffectSound() {
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
}

}  // namespace Game
