#include "game/steps/LunchBox/LuncBoxKnif.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The held knife draws above the board and what lies on it.
constexpr int kLunchKnifeHeldOrder = 25;
}  // namespace

ENGINE_REGISTER(LuncBoxKnif)
void LuncBoxKnif::Describe(Engine::TypeBuilder<LuncBoxKnif>& t) {
    t.Plays(Engine::Gesture::Release, 1);
}

void LuncBoxKnif::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kLunchKnifeHeldOrder);
}

void LuncBoxKnif::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
