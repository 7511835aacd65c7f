/*
 * Swaps the held topping for the copy on the dish within the release call itself: nothing is
 * tweened or awaited, so the part is reported at once.
 */
#include "game/steps/HotPot/AddingTopping.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IVfx.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddingTopping)
void AddingTopping::Describe(Engine::TypeBuilder<AddingTopping>& t) {
    t.Field("AnimatedObj", &AddingTopping::AnimatedObj)
        .Plays(Engine::Gesture::Release, 1)
        .Target("AnimatedObj");
}

void AddingTopping::OnRelease() {
    InputsHandler::OnRelease();
    HideImage();
    // Closed before the report, so that one topping counts as one part.
    Steps::DisableSelf(*this);
    AnimatedObj->SetActive(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    ServiceLocator::Services().Vfx().PlayStarParticles();
    Steps::Report(*this);
}

}  // namespace Game
