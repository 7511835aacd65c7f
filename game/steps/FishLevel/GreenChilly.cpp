/*
 * Brackets each rub: a press shows the brush and clears the hints, and a release reads the
 * surface's completion flag to choose between showing the hints again and finishing.
 */
#include "game/steps/FishLevel/GreenChilly.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Game {

ENGINE_REGISTER(GreenChilly)
void GreenChilly::Describe(Engine::TypeBuilder<GreenChilly>& t) {
    t.Field("makeAble", &GreenChilly::makeAble)
        .Field("ishideAble", &GreenChilly::ishideAble)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void GreenChilly::OnPress() {
    InputsHandler::OnPress();
    HideHints();
    // Undoes the hiding done by an earlier release; an object without a SpriteRenderer is simply
    // skipped.
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(true);
}

void GreenChilly::OnRelease() {
    InputsHandler::OnRelease();
    if (ishideAble) HideImage();
    // Tested only on release, so a surface completed in mid-rub is reported when the brush is let
    // go.
    if (!makeAble->isTaskComplete) {
        ShowHints();
        return;
    }
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
