#include "game/steps/KoreanCorn/Opencabnet.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Opencabnet)
void Opencabnet::Describe(Engine::TypeBuilder<Opencabnet>& t) {
    t.Plays(Engine::Gesture::Tap, 1);
}

void Opencabnet::OnPress() {
    InputsHandler::OnPress();
    // Collider off as well as canDrag: a collider left on would let the hidden door be tapped again, each
    // tap another part (ending the step early, or after the last step reporting past its end).
    Steps::DisableSelf(*this);
    HideImage();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    Steps::Report(*this);
}

}  // namespace Game
