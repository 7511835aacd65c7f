#include "game/steps/bobotea/mixtureSelecter.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The drawing order of the held mixture, above the scene.
constexpr int kMixtureHeldOrder = 20;
}  // namespace

ENGINE_REGISTER(mixtureSelecter)
void mixtureSelecter::Describe(Engine::TypeBuilder<mixtureSelecter>& t) {
    t.Plays(Engine::Gesture::Release, 1);
}

void mixtureSelecter::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kMixtureHeldOrder);
}

void mixtureSelecter::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    Steps::Report(*this);
}

}  // namespace Game
