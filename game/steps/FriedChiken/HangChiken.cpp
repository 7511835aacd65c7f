/*
 * Closes the chicken to input after a hit in the slot, then starts the on-screen timer and the
 * roasting animation together.
 */
#include "game/steps/FriedChiken/HangChiken.h"

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IGameUi.h"

namespace Game {

ENGINE_REGISTER(HangChiken)
void HangChiken::Describe(Engine::TypeBuilder<HangChiken>& t) {
    t.Field("targetObj", &HangChiken::targetObj).Plays(Engine::Gesture::DragToSlot, 0);
}

void HangChiken::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    canDrag = false;
    HideImage();
    boxCollider2D->SetEnabled(false);
    // The 5 s is a fixed number, not read from the animation, so a change to the clip's length
    // does not carry over to the timer.
    ServiceLocator::Services().UI().ShowIngameTaskTime(5);
    targetObj->SetEnabled(true);
}

}  // namespace Game
