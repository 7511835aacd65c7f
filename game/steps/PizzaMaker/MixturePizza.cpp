/*
 * Switches the mixing animator on for a fixed time and reports after a short pause. The release
 * closes the handler and starts the sequence, which alone decides when mixing is over: nothing is
 * read back from the clip or the timer.
 */
#include "game/steps/PizzaMaker/MixturePizza.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MixturePizza)
void MixturePizza::Describe(Engine::TypeBuilder<MixturePizza>& t) {
    t.Field("animator", &MixturePizza::animator)
        .Field("FillBarObj", &MixturePizza::FillBarObj)
        .Field("fillbar", &MixturePizza::fillbar)
        .Plays(Engine::Gesture::Release, 1);
}

void MixturePizza::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Mix());
}

Engine::Sequence MixturePizza::Mix() {
    HideImage();
    animator->SetEnabled(true);
    Steps::ShowTaskTime(3.5f);
    // 0.1 s longer than the task timer, so the timer runs out before the clip stops. With the 0.5
    // s pause below, the report comes 4.1 s after the release.
    co_await Engine::Wait(3.6f);
    animator->SetEnabled(false);
    co_await Engine::Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
