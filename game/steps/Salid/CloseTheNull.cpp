/*
 * Finishes the whole step inside the release: no sequence is started, so the report goes out in
 * the same call, without waiting for the sound to end.
 */
#include "game/steps/Salid/CloseTheNull.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CloseTheNull)
void CloseTheNull::Describe(Engine::TypeBuilder<CloseTheNull>& t) {
    t.Plays(Engine::Gesture::Release, 1);
}

void CloseTheNull::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideHints();
    HideImage();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Steps::Report(*this);
}

}  // namespace Game
