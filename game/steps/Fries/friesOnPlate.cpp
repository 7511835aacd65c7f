/*
 * Hides the dragged fries on a release at the slot and leaves the rest to a sequence of 1.3 s: the
 * served fries show at once, then pan and plate move together.
 */
#include "game/steps/Fries/friesOnPlate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(friesOnPlate)
void friesOnPlate::Describe(Engine::TypeBuilder<friesOnPlate>& t) {
    t.Field("Pan", &friesOnPlate::Pan)
        .Field("plate", &friesOnPlate::plate)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void friesOnPlate::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    // Disabled first, so that another release does not start the serving again.
    Steps::DisableSelf(*this);
    Steps::HideByScale(GetTransform());
    StartSequence(Serve());
}

Engine::Sequence friesOnPlate::Serve() {
    _positionHandler().PossiblePositions()[0]->Owner().SetActive(true);
    co_await Engine::Wait(0.3f);
    Engine::Tween::LocalMoveX(*Pan, 20, 0.5f);
    Engine::Tween::LocalMoveY(*plate, 0, 0.5f);
    // The slides take 0.5 s, so the finished plate rests for another 0.5 s before the report.
    co_await Engine::Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
