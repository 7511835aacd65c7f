/*
 * Closes the input on the first tap, then starts the pouring animator. The sauce itself is left to
 * ActiveSouce, which Describe registers by name so that an event in the animation can call it.
 */
#include "game/steps/HotPot/AddRedsouceOnPan.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddRedsouceOnPan)
void AddRedsouceOnPan::Describe(Engine::TypeBuilder<AddRedsouceOnPan>& t) {
    t.Field("Anim", &AddRedsouceOnPan::Anim)
        .Field("SouceInKattel", &AddRedsouceOnPan::SouceInKattel)
        .Method("ActiveSouce", &AddRedsouceOnPan::ActiveSouce)
        .Plays(Engine::Gesture::Tap, 0);
}

void AddRedsouceOnPan::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Anim->SetEnabled(true);
}

void AddRedsouceOnPan::ActiveSouce() {
    SouceInKattel->SetActive(true);
}

}  // namespace Game
