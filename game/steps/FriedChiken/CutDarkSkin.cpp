/*
 * Switches from the knife to the cutting animation on release.
 */
#include "game/steps/FriedChiken/CutDarkSkin.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CutDarkSkin)
void CutDarkSkin::Describe(Engine::TypeBuilder<CutDarkSkin>& t) {
    t.Field("CutAnimation", &CutDarkSkin::CutAnimation).Plays(Engine::Gesture::Release, 0);
}

// There is no slot test, unlike in the drag steps, so the first release is enough wherever it
// happens.
void CutDarkSkin::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    CutAnimation->SetEnabled(true);
    HideImage();
}

}  // namespace Game
