/*
 * Completes the sink step on a release over the slot: the bowl is locked, its placed copy is
 * switched on and the part is reported.
 */
#include "game/steps/Sushi/PutBowlInSink.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PutBowlInSink)
void PutBowlInSink::Describe(Engine::TypeBuilder<PutBowlInSink>& t) {
    t.Field("BowlInSink", &PutBowlInSink::BowlInSink).Plays(Engine::Gesture::DragToSlot, 1);
}

void PutBowlInSink::OnRelease() {
    InputsHandler::OnRelease();
    // A miss returns with the bowl still draggable and nothing reported.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    BowlInSink->SetActive(true);
    Steps::Report(*this);
}

}  // namespace Game
