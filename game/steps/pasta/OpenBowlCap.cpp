/*
 * Disables the cap on the press and leaves the movement and the report to a sequence, so the part
 * counts 0.7 seconds later.
 */
#include "game/steps/pasta/OpenBowlCap.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OpenBowlCap)
void OpenBowlCap::Describe(Engine::TypeBuilder<OpenBowlCap>& t) {
    t.Plays(Engine::Gesture::Tap, 1);
}

void OpenBowlCap::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    StartSequence(LiftOff());
}

Engine::Sequence OpenBowlCap::LiftOff() {
    Engine::Tween::LocalMoveY(GetTransform(), 1.8f, 0.2f);
    // Matches the lift's duration, keeping the two moves one after the other.
    co_await Engine::Wait(0.2f);
    Engine::Tween::LocalMoveX(GetTransform(), -7.5f, 0.5f);
    co_await Engine::Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
