/*
 * Starts the animator on a tap and from then on copies its normalized time into the fill bar each
 * update. isHolding is the gate between the two: OnPress sets it and nothing here clears it, so
 * the bar keeps following after release.
 */
#include "game/steps/Applepie/StartOven.h"

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(StartOven)
void StartOven::Describe(Engine::TypeBuilder<StartOven>& t) {
    t.Field("animator", &StartOven::animator)
        .Field("fillbar", &StartOven::fillbar)
        .Field("isHolding", &StartOven::isHolding)
        .Plays(Engine::Gesture::Tap, 0);
}

void StartOven::OnStart() {
    InputsHandler::OnStart();
    fillbar->fillAmount = 0;
}

void StartOven::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    animator->SetEnabled(true);
    isHolding = true;
}

void StartOven::OnUpdate() {
    if (!isHolding) return;
    // Normalized time can pass 1 when a state runs on, so it is clamped: 0.4 shows as 0.4, while
    // 1.3 leaves the bar full.
    fillbar->fillAmount = Engine::Mathf::Clamp01(animator->CurrentStateNormalizedTime());
}

}  // namespace Game
