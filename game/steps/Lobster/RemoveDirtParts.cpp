/*
 * Starts the scrub on each press and ends it on each release, with the erasable surface deciding
 * whether the job is done.
 */
#include "game/steps/Lobster/RemoveDirtParts.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/Scrubbing.h"
#include "game/surfaces/Erasable.h"

namespace Game {

ENGINE_REGISTER(RemoveDirtParts)
void RemoveDirtParts::Describe(Engine::TypeBuilder<RemoveDirtParts>& t) {
    t.Field("makeAble", &RemoveDirtParts::makeAble)
        .Field("Anim", &RemoveDirtParts::Anim)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void RemoveDirtParts::OnPress() {
    InputsHandler::OnPress();
    Steps::ScrubStart(*this, *Anim);
}

void RemoveDirtParts::OnRelease() {
    InputsHandler::OnRelease();
    // The surface is asked only here, so wiping off the last dirt doesn't report until the sponge
    // is released.
    Steps::ScrubEnd(*this, *Anim, makeAble->IsTaskComplete());
}

}  // namespace Game
