/*
 * Does the whole step on the press, without waiting for a release or testing for a slot.
 */
#include "game/steps/Fries/PlacePotattoOnCard.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PlacePotattoOnCard)
void PlacePotattoOnCard::Describe(Engine::TypeBuilder<PlacePotattoOnCard>& t) {
    t.Plays(Engine::Gesture::Tap, 1).UsesSlot();
}

void PlacePotattoOnCard::OnPress() {
    InputsHandler::OnPress();
    Steps::HideByScale(GetTransform());
    canDrag = false;
    // The potato on the board is the owner of the first possible position, so the list must hold
    // at least one.
    _positionHandler().PossiblePositions()[0]->Owner().SetActive(true);
    Steps::Report(*this);
}

}  // namespace Game
