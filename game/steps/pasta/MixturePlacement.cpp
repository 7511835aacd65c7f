/*
 * Counts a release as the finished step: the script disables itself before reporting, so a further
 * press cannot report the part again.
 */
#include "game/steps/pasta/MixturePlacement.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MixturePlacement)
void MixturePlacement::Describe(Engine::TypeBuilder<MixturePlacement>& t) {
    t.Plays(Engine::Gesture::Release, 1);
}

void MixturePlacement::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
