/*
 * Runs two animators while the pin is dragged close enough to the board, and ends the step on a
 * release. OnPress arms a flag, OnDrag switches the clips on or off on each call, and OnRelease
 * stops sound and clips whether or not the dough is done. DoughComplete only records the end of
 * the dough clip in iscomplet; OnRelease reads that flag to decide whether to retire the pin.
 */
#include "game/steps/PizzaMaker/roller.h"

#include "cmath"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(roller)
void roller::Describe(Engine::TypeBuilder<roller>& t) {
    t.Field("DoughShape", &roller::DoughShape)
        .Field("rollerAnim", &roller::rollerAnim)
        .Field("Board", &roller::Board)
        .Field("DoughOnPan", &roller::DoughOnPan)
        .Field("iscomplet", &roller::iscomplet)
        .Field("ismousedown", &roller::ismousedown)
        .Method("DoughComplete", &roller::DoughComplete)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("Board")
        .DoneWhen("iscomplet");
}

void roller::OnPress() {
    InputsHandler::OnPress();
    ismousedown = true;
    HideHints();
}

void roller::OnDrag() {
    InputsHandler::OnDrag();
    IPositionHandler& position = _positionHandler();
    position.findPos();
    // Switching on comes before the distance test below, so a call that finds the position but
    // lies too far out still ends with both clips off.
    if (position.IsPosFound() && canDrag) {
        DoughShape->SetEnabled(true);
        rollerAnim->SetEnabled(true);
    }
    // The flag is used up by the first drag call, so the loop is not restarted on later ones, and
    // a press without a drag stays silent.
    if (ismousedown) {
        ismousedown = false;
        Audio().PlayLoopingSound(DragSound, 1);
    }
    const Engine::Vector3 pin = Engine::Require(position.DistanceReference()).Position();
    const Engine::Vector3 board = Board->Position();
    const float dx = pin.x - board.x, dy = pin.y - board.y;
    // Flat distance, with z left out: offsets of 3 and 4 give 5, which is out of range for a match
    // distance of 4 but in range for exactly 5.
    if (std::sqrt(dx * dx + dy * dy) > position.PositionMatchDistance()) {
        position.SetIsPosFound(false);
        rollerAnim->SetEnabled(false);
        DoughShape->SetEnabled(false);
    }
}

void roller::OnRelease() {
    InputsHandler::OnRelease();
    Audio().StopSound(AudioType::Loop);
    ismousedown = false;
    rollerAnim->SetEnabled(false);
    DoughShape->SetEnabled(false);
    // Before the dough is done the collider and canDrag are left alone, so the pin can be picked
    // up again.
    if (!iscomplet) return;
    boxCollider2D->SetEnabled(false);
    Steps::SlideOut(GetTransform(), 10, 1, Engine::Ease::OutBack);
    canDrag = false;
    Steps::Report(*this);
}

void roller::DoughComplete() {
    iscomplet = true;
    Engine::Tween::Fade(*DoughOnPan, 0, 0.5f);
}

}  // namespace Game
