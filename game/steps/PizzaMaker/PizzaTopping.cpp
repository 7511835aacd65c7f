/*
 * Shows the spoon while it is held and judges the rubbing at each release. The progress lives in
 * the surface, not here, so unfinished work carries over to the next press. A surface that becomes
 * complete during a rub is noticed when the spoon is let go.
 */
#include "game/steps/PizzaMaker/PizzaTopping.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PizzaTopping)
void PizzaTopping::Describe(Engine::TypeBuilder<PizzaTopping>& t) {
    t.Field("makeAble", &PizzaTopping::makeAble)
        .Field("SouceOnSpoon", &PizzaTopping::SouceOnSpoon)
        .Field("isHideAbleSprite", &PizzaTopping::isHideAbleSprite)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void PizzaTopping::OnPress() {
    InputsHandler::OnPress();
    HideHints();
    // The last release may have hidden the spoon, so each press shows it again. A spoon without a
    // renderer of its own is skipped.
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(true);
    if (Engine::SpriteRenderer* sauce = SouceOnSpoon.Get()) sauce->SetEnabled(true);
}

void PizzaTopping::OnRelease() {
    InputsHandler::OnRelease();
    if (isHideAbleSprite) HideImage();
    Audio().PlayCommonSound(SoundType::Popup, 1);
    if (Engine::SpriteRenderer* sauce = SouceOnSpoon.Get()) sauce->SetEnabled(false);
    // The handler stays on along this path, so the player can press again and go on. makeAble is
    // used without a null check and must be set.
    if (!makeAble->isTaskComplete) {
        ShowHints();
        return;
    }
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
