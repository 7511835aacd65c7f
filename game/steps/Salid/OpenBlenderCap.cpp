/*
 * Takes a single tap and turns it into a two-part move, up and then sideways. The collider goes
 * off before LiftOff starts, so a second tap cannot start the move again.
 */
#include "game/steps/Salid/OpenBlenderCap.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(OpenBlenderCap)
void OpenBlenderCap::Describe(Engine::TypeBuilder<OpenBlenderCap>& t) {
    t.Plays(Engine::Gesture::Tap, 1);
}

void OpenBlenderCap::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideHints();
    boxCollider2D->SetEnabled(false);
    StartSequence(LiftOff());
}

Engine::Sequence OpenBlenderCap::LiftOff() {
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    Tween::LocalMoveY(GetTransform(), 2.67f, 0.3f);
    // Lets the lift finish before the slide begins; the report comes 0.6 s after the tap.
    co_await Wait(0.3f);
    Tween::LocalMoveX(GetTransform(), 10.67f, 0.3f);
    co_await Wait(0.3f);
    Steps::Report(*this);
}

}  // namespace Game
