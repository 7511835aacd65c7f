/*
 * Runs the knob's whole effect inside the press, with no sequence or wait, so the part is reported
 * before OnPress returns; the release only turns the knob.
 */
#include "game/steps/Coffe/OnBtn.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OnBtn)
void OnBtn::Describe(Engine::TypeBuilder<OnBtn>& t) {
    t.Field("Pan", &OnBtn::Pan)
        .Field("Flam", &OnBtn::Flam)
        .Field("OnBtnImage", &OnBtn::OnBtnImage)
        .Field("stoveSound", &OnBtn::stoveSound)
        .Plays(Engine::Gesture::Tap, 1);
}

void OnBtn::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideHints();
    if (Steps::SoundOn()) stoveSound->SetActive(true);
    // Off from the first press, so the knob takes no second tap and the single part declared in
    // Describe is reported once.
    boxCollider2D->SetEnabled(false);
    Flam->SetEnabled(true);
    OnBtnImage->SetActive(true);
    Pan->SetActive(true);
    HideImage();
    Steps::Report(*this);
}

void OnBtn::OnRelease() {
    InputsHandler::OnRelease();
    Engine::Tween::LocalRotate(GetTransform(), 0, 0.1f);
}

}  // namespace Game
