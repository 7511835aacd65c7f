#include "game/steps/LunchBox/MoveItemsInPan.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MoveItemsInPan)
void MoveItemsInPan::Describe(Engine::TypeBuilder<MoveItemsInPan>& t) {
    t.Field("targetObj", &MoveItemsInPan::targetObj)
        .Field("moveItemsInPans", &MoveItemsInPan::moveItemsInPans)
        .Field("isItemsPlaced", &MoveItemsInPan::isItemsPlaced)
        .Plays(Engine::Gesture::Tap, 1)
        .ReportsPerGroup("moveItemsInPans");
}

void MoveItemsInPan::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    StartSequence(IntoThePan());
}

// The piece counts as placed only when it has landed, so two pieces landing close together still
// leave exactly one of them to report.
Engine::Sequence MoveItemsInPan::IntoThePan() {
    co_await Steps::JumpOnto(*this, targetObj, 2);
    isItemsPlaced = true;
    if (Steps::AllDone(moveItemsInPans, [](const MoveItemsInPan& piece) { return piece.isItemsPlaced; }))
        Steps::Report(*this);
}

}  // namespace Game
