/*
 * Plays a sound when the step opens and turns a single press into an enabled animator, after
 * taking the switch itself out of play.
 */
#include "game/steps/PopCorn/ActivateCronPickerMachin.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ActivateCronPickerMachin)
void ActivateCronPickerMachin::Describe(Engine::TypeBuilder<ActivateCronPickerMachin>& t) {
    // The 0 agrees with the methods below: none of them calls Steps::Report, since the clip does
    // that.
    t.Field("MachinAnim", &ActivateCronPickerMachin::MachinAnim).Plays(Engine::Gesture::Tap, 0);
}

void ActivateCronPickerMachin::OnStart() {
    InputsHandler::OnStart();
    Audio().PlayDragSound(DragSound, 1, AudioType::Drag);
}

void ActivateCronPickerMachin::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    MachinAnim->SetEnabled(true);
}

}  // namespace Game
