#include "game/steps/Souce/BowledMeat.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(BowledMeat)
void BowledMeat::Describe(Engine::TypeBuilder<BowledMeat>& t) {
    t.Plays(Engine::Gesture::DragToSlot, 1);
}

void BowledMeat::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    HideImage();
    Steps::Report(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    // The dial shows the meat's cooking time, but the part is already in.
    Steps::ShowTaskTime(4);
}

}  // namespace Game
