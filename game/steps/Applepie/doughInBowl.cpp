/*
 * Swaps the loose dough for the dough in the bowl when the player lets go. The step is disabled
 * before the swap, and only the loose dough's image is hidden, through HideImage, before the other
 * object is activated.
 */
#include "game/steps/Applepie/doughInBowl.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(doughInBowl)
void doughInBowl::Describe(Engine::TypeBuilder<doughInBowl>& t) {
    t.Field("doughInBowlobj", &doughInBowl::doughInBowlobj)
        .Plays(Engine::Gesture::Release, 0)
        .Target("doughInBowlobj");
}

void doughInBowl::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    doughInBowlobj->SetActive(true);
}

}  // namespace Game
