/*
 * Divides the work between the tap and the animation: OnPress closes the input and starts the
 * animator, and Sharipm, registered by name for the animation's event, draws the shrimps.
 */
#include "game/steps/HotPot/SharimpAdding.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(SharimpAdding)
void SharimpAdding::Describe(Engine::TypeBuilder<SharimpAdding>& t) {
    t.Field("Anim", &SharimpAdding::Anim)
        .Field("SharimpInKattel", &SharimpAdding::SharimpInKattel)
        .Method("Sharipm", &SharimpAdding::Sharipm)
        .Plays(Engine::Gesture::Tap, 0);
}

void SharimpAdding::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Anim->SetEnabled(true);
}

void SharimpAdding::Sharipm() {
    // Only the renderer is switched on, so its object must already be active.
    SharimpInKattel->SetEnabled(true);
}

}  // namespace Game
