/*
 * A release turns input off, hides the dragged image, enables the collecting clip and hides the
 * pasta in the bowl, all in one call. Nothing here reports the part or waits for the clip.
 */
#include "game/steps/pasta/CollectPasta.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CollectPasta)
void CollectPasta::Describe(Engine::TypeBuilder<CollectPasta>& t) {
    t.Field("PastaInBowl", &CollectPasta::PastaInBowl)
        .Field("PastaCollection", &CollectPasta::PastaCollection)
        .Plays(Engine::Gesture::Release, 0)
        .Target("PastaCollection");
}

void CollectPasta::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    PastaCollection->SetEnabled(true);
    PastaInBowl->SetEnabled(false);
}

}  // namespace Game
