/*
 * Uses the press to show the knife ready to cut and the release to swap it for the cutting clip.
 */
#include "game/steps/pasta/knifPlacement.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(knifPlacement)
void knifPlacement::Describe(Engine::TypeBuilder<knifPlacement>& t) {
    t.Field("CuttingAnim", &knifPlacement::CuttingAnim)
        .Plays(Engine::Gesture::Release, 0)
        .Target("CuttingAnim")
        .PressedInPlace();
}

namespace {
// The held knife draws above the board.
constexpr int kPastaKnifeHeldOrder = 15;
}  // namespace

void knifPlacement::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kPastaKnifeHeldOrder);
    Engine::Tween::LocalRotate(GetTransform(), -90, 0.2f);
}

void knifPlacement::OnRelease() {
    InputsHandler::OnRelease();
    // Disabled first, so the clip is started by one release only; the knife's order and rotation
    // are not put back.
    Steps::DisableSelf(*this);
    CuttingAnim->SetEnabled(true);
    HideImage();
}

}  // namespace Game
