/*
 * Takes a release at any spot as the drop, since no slot is checked: input goes off, the image is
 * hidden and one part is reported.
 */
#include "game/steps/Lobster/PutBowlingItems.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PutBowlingItems)
void PutBowlingItems::Describe(Engine::TypeBuilder<PutBowlingItems>& t) {
    t.Plays(Engine::Gesture::Release, 1);
}

void PutBowlingItems::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    Steps::Report(*this);
}

}  // namespace Game
