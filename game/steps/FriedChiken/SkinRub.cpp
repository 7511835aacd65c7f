/*
 * Ties the brush animation to the finger: a press enables the animator and a release disables it.
 * Each release also tests the surface, so the skin can be coated over several strokes.
 */
#include "game/steps/FriedChiken/SkinRub.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Game {

ENGINE_REGISTER(SkinRub)
void SkinRub::Describe(Engine::TypeBuilder<SkinRub>& t) {
    t.Field("makeAble", &SkinRub::makeAble)
        .Field("Brush", &SkinRub::Brush)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void SkinRub::OnPress() {
    InputsHandler::OnPress();
    Brush->SetEnabled(true);
}

void SkinRub::OnRelease() {
    InputsHandler::OnRelease();
    Brush->SetEnabled(false);
    // Tested after the brush is stopped; skin that becomes coated in mid-stroke is not reported
    // until this release.
    Steps::FinishSurface(*this, makeAble->isTaskComplete);
}

}  // namespace Game
