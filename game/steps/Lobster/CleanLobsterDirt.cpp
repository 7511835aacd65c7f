/*
 * Brackets each rub between ScrubStart and ScrubEnd on the same animator, while the painted
 * surface decides whether the job is done.
 */
#include "game/steps/Lobster/CleanLobsterDirt.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/Scrubbing.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Game {

ENGINE_REGISTER(CleanLobsterDirt)
void CleanLobsterDirt::Describe(Engine::TypeBuilder<CleanLobsterDirt>& t) {
    t.Field("makeAble", &CleanLobsterDirt::makeAble)
        .Field("Anim", &CleanLobsterDirt::Anim)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void CleanLobsterDirt::OnPress() {
    InputsHandler::OnPress();
    Steps::ScrubStart(*this, *Anim);
}

void CleanLobsterDirt::OnRelease() {
    InputsHandler::OnRelease();
    // Completion is read at release, so a surface finished in mid-rub ends the step only when the
    // player lets go.
    Steps::ScrubEnd(*this, *Anim, makeAble->IsTaskComplete());
}

}  // namespace Game
