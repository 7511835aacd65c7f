/*
 * Ends the carry on release without checking any position: the handler is switched off, the sound
 * starts and the single part declared in Describe is reported, all in one call.
 */
#include "game/steps/Mushroom/PlaceitemForCutting.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PlaceitemForCutting)
void PlaceitemForCutting::Describe(Engine::TypeBuilder<PlaceitemForCutting>& t) {
    t.Plays(Engine::Gesture::Release, 1);
}

void PlaceitemForCutting::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Steps::Report(*this);
}

}  // namespace Game
