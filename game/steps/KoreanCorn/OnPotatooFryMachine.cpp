/*
 * Turns a single press into a finished step: the switch locks itself, shows OnBtnImage in place of
 * its own image and reports, all within OnPress.
 */
#include "game/steps/KoreanCorn/OnPotatooFryMachine.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OnPotatooFryMachine)
void OnPotatooFryMachine::Describe(Engine::TypeBuilder<OnPotatooFryMachine>& t) {
    t.Field("OnBtnImage", &OnPotatooFryMachine::OnBtnImage)
        .Field("stoveSound", &OnPotatooFryMachine::stoveSound)
        .Plays(Engine::Gesture::Tap, 1);
}

void OnPotatooFryMachine::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideHints();
    if (Steps::SoundOn()) stoveSound->SetActive(true);
    // With the collider off, a second tap can't reach the switch and report another part.
    boxCollider2D->SetEnabled(false);
    OnBtnImage->SetActive(true);
    HideImage();
    Steps::Report(*this);
}

}  // namespace Game
