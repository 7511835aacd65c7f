/*
 * Shows its hints at start, then answers one press with the door's sound and a report. Disabling
 * itself before reporting keeps a second press from counting the part twice.
 */
#include "game/steps/Applepie/OpenOvenDoor.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OpenOvenDoor)
void OpenOvenDoor::Describe(Engine::TypeBuilder<OpenOvenDoor>& t) {
    t.Plays(Engine::Gesture::Tap, 1);
}

void OpenOvenDoor::OnStart() {
    InputsHandler::OnStart();
    ShowHints();
}

void OpenOvenDoor::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    Steps::Report(*this);
}

}  // namespace Game
