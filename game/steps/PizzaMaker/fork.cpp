/*
 * Swaps the sprite on the fork's own object and runs a looping vibration between press and
 * release. Whether the work is finished is decided by the surface in makeAble, and its flag is
 * read only in OnRelease, so a surface completed in mid-rub is reported when the fork is let go.
 */
#include "game/steps/PizzaMaker/fork.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(fork)
void fork::Describe(Engine::TypeBuilder<fork>& t) {
    t.Field("makeAble", &fork::makeAble)
        .Field("pickShape", &fork::pickShape)
        .Field("DropShape", &fork::DropShape)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void fork::OnPress() {
    InputsHandler::OnPress();
    Engine::Require(Owner().GetComponent<Engine::SpriteRenderer>()).sprite = pickShape;
    Vibration().PlayloopVibration();
}

void fork::OnRelease() {
    InputsHandler::OnRelease();
    Vibration().StopVibration();
    Engine::Require(Owner().GetComponent<Engine::SpriteRenderer>()).sprite = DropShape;
    // Sprite and vibration are already reset here, so an unfinished surface leaves the fork at
    // rest and ready for another press.
    if (!makeAble->isTaskComplete) return;
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
