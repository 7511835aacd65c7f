#include "game/steps/Coffe/OffBtn.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OffBtn)
void OffBtn::Describe(Engine::TypeBuilder<OffBtn>& t) {
    t.Field("Flam", &OffBtn::Flam)
        .Field("OnBtnImage", &OffBtn::OnBtnImage)
        .Field("stoveSound", &OffBtn::stoveSound)
        .Plays(Engine::Gesture::Tap, 1);
}

void OffBtn::OnStart() {
    InputsHandler::OnStart();
    ShowHints();
}

void OffBtn::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideHints();
    boxCollider2D->SetEnabled(false);
    Flam->SetEnabled(false);
    OnBtnImage->SetActive(true);
    // Hidden whatever the sound switch says now: it may have been switched off since the stove was lit,
    // and the stove's sound must not go on after the flame is out.
    stoveSound->SetActive(false);
    HideImage();
    Steps::Report(*this);
}

void OffBtn::OnRelease() {
    InputsHandler::OnRelease();
    Engine::Tween::LocalRotate(GetTransform(), 0, 0.1f);
}

}  // namespace Game
