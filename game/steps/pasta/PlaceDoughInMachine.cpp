/*
 * Finishes the step on a release over the slot, and offers a separate tool change that shares no
 * state with the drop.
 */
#include "game/steps/pasta/PlaceDoughInMachine.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PlaceDoughInMachine)
void PlaceDoughInMachine::Describe(Engine::TypeBuilder<PlaceDoughInMachine>& t) {
    t.Field("DounghInMachine", &PlaceDoughInMachine::DounghInMachine)
        .Field("Plate", &PlaceDoughInMachine::Plate)
        .Field("Bowl", &PlaceDoughInMachine::Bowl)
        .Method("ChangeToolsPostion", &PlaceDoughInMachine::ChangeToolsPostion)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void PlaceDoughInMachine::OnRelease() {
    InputsHandler::OnRelease();
    // A miss leaves before anything below changes, so the dough can be dragged again.
    if (!_positionHandler().IsPosFound()) return;
    DounghInMachine->SetActive(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Steps::DisableSelf(*this);
    HideImage();
    Steps::Report(*this);
}

// Both moves start together and take half a second in each object's parent space; nothing here
// waits for them, so the call returns before the tools arrive.
void PlaceDoughInMachine::ChangeToolsPostion() {
    Engine::Tween::LocalMoveX(*Bowl, 0, 0.5f);
    Engine::Tween::LocalMoveX(*Plate, -20, 0.5f);
}

}  // namespace Game
