/*
 * Waits for the cut to be complete, then swaps the cutting drawing for the movable potato. It
 * makes no report, in line with the 0 parts in Describe.
 */
#include "game/steps/Fries/pottatoCuter.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Game {

ENGINE_REGISTER(pottatoCuter)
void pottatoCuter::Describe(Engine::TypeBuilder<pottatoCuter>& t) {
    t.Field("makeAble", &pottatoCuter::makeAble)
        .Field("drawable", &pottatoCuter::drawable)
        .Field("MoveAblePotatto", &pottatoCuter::MoveAblePotatto)
        .Plays(Engine::Gesture::Rub, 0)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void pottatoCuter::OnRelease() {
    InputsHandler::OnRelease();
    // An unfinished cut changes nothing here, so the cutting can go on with the next rub.
    if (!makeAble->isTaskComplete) return;
    MoveAblePotatto->SetActive(true);
    drawable->SetActive(false);
    canDrag = false;
    HideImage();
}

}  // namespace Game
