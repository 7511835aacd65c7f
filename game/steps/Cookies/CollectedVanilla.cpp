/*
 * Swaps the dragged ingredient for its placed version within the release, with no tween or
 * sequence to wait for.
 */
#include "game/steps/Cookies/CollectedVanilla.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CollectedVanilla)
void CollectedVanilla::Describe(Engine::TypeBuilder<CollectedVanilla>& t) {
    // Zero parts are declared because OnRelease makes no report; a Report added there would have
    // to be matched here.
    t.Field("VanilaBottal", &CollectedVanilla::VanilaBottal)
        .Field("VanillaBottalShadow", &CollectedVanilla::VanillaBottalShadow)
        .Plays(Engine::Gesture::Release, 0)
        .Target("VanilaBottal");
}

void CollectedVanilla::OnRelease() {
    InputsHandler::OnRelease();
    HideImage();
    VanillaBottalShadow->SetActive(false);
    VanilaBottal->SetActive(true);
    Steps::DisableSelf(*this);
}

}  // namespace Game
