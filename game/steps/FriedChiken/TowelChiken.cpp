/*
 * Tests the wet surface's completion flag at each release and leaves the outcome to the shared
 * FinishSurface step, so wiping can be spread over several rubs.
 */
#include "game/steps/FriedChiken/TowelChiken.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"
#include "game/surfaces/Erasable.h"

namespace Game {

ENGINE_REGISTER(TowelChiken)
void TowelChiken::Describe(Engine::TypeBuilder<TowelChiken>& t) {
    t.Field("makeAble", &TowelChiken::makeAble)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void TowelChiken::OnRelease() {
    InputsHandler::OnRelease();
    // A surface wiped dry in mid-rub waits for this release.
    Steps::FinishSurface(*this, makeAble->isTaskComplete);
}

}  // namespace Game
