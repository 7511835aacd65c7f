/*
 * Reports a part and plays the effect sound once the position handler has found the slot; the
 * topping's own image isn't hidden here.
 */
#include "game/steps/KoreanCorn/placeToppingInStick.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(placeToppingInStick)
void placeToppingInStick::Describe(Engine::TypeBuilder<placeToppingInStick>& t) {
    t.Plays(Engine::Gesture::DragToSlot, 1);
}

void placeToppingInStick::OnRelease() {
    InputsHandler::OnRelease();
    // A miss returns before input is switched off, so another try stays possible.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    Steps::Report(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
}

}  // namespace Game
