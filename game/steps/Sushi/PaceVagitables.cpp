/*
 * Swaps the held vegetable for its placed copy on release and reports at once. No slot is checked,
 * so where it is let go does not matter.
 */
#include "game/steps/Sushi/PaceVagitables.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PaceVagitables)
void PaceVagitables::Describe(Engine::TypeBuilder<PaceVagitables>& t) {
    t.Field("targetItems", &PaceVagitables::targetItems)
        .Plays(Engine::Gesture::Release, 1)
        .Target("targetItems");
}

void PaceVagitables::OnRelease() {
    InputsHandler::OnRelease();
    // Switched off first, so one vegetable reports only one part.
    Steps::DisableSelf(*this);
    targetItems->SetActive(true);
    Steps::HideByScale(GetTransform());
    Steps::Report(*this);
}

}  // namespace Game
