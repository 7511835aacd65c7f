/*
 * Shows the oil while the spoon is held and, on release, asks the paint surface whether the job is
 * finished. The rubbing is not handled here: makeAble's isTaskComplete alone decides between
 * another round and the report.
 */
#include "game/steps/Tokoyami/ApplyOilStove.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Game {

ENGINE_REGISTER(ApplyOilStove)
void ApplyOilStove::Describe(Engine::TypeBuilder<ApplyOilStove>& t) {
    t.Field("makeAble", &ApplyOilStove::makeAble)
        .Field("SouceOnSpoon", &ApplyOilStove::SouceOnSpoon, "optional")
        .Field("OilObj", &ApplyOilStove::OilObj)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void ApplyOilStove::OnPress() {
    InputsHandler::OnPress();
    // Release does not undo this, so the oil layer stays in view between strokes.
    OilObj->SetActive(true);
    HideHints();
    Engine::Require(Owner().GetComponent<Engine::SpriteRenderer>()).SetEnabled(true);
    if (Engine::SpriteRenderer* oil = SouceOnSpoon.Get()) oil->SetEnabled(true);
}

void ApplyOilStove::OnRelease() {
    InputsHandler::OnRelease();
    Audio().PlayCommonSound(SoundType::Popup, 1);
    // Without the spoon's oil only this picture is skipped: the release goes on to its report.
    if (Engine::SpriteRenderer* oil = SouceOnSpoon.Get()) oil->SetEnabled(false);
    // Completion is read only here, so a pan covered in mid-stroke is reported when the player
    // lets go.
    if (!makeAble->isTaskComplete) {
        ShowHints();
        return;
    }
    // Disabled before the report, so that a later release does not report a second time.
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
