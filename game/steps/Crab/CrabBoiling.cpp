/*
 * Handles two separate triggers: a release starts the jump into the pan, and a bound call starts
 * the covered-pan boil. Neither waits for the other here, so their order rests on when the level
 * fires OnNoodleAddOnPan.
 */
#include "game/steps/Crab/CrabBoiling.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CrabBoiling)
void CrabBoiling::Describe(Engine::TypeBuilder<CrabBoiling>& t) {
    t.Field("UnBowledCrabInPan", &CrabBoiling::UnBowledCrabInPan)
        .Field("PanCap", &CrabBoiling::PanCap)
        .Field("BowlingAnim", &CrabBoiling::BowlingAnim)
        .Method("OnNoodleAddOnPan", &CrabBoiling::OnNoodleAddOnPan)
        .Reports(1)
        .Plays(Engine::Gesture::Release, 0)
        .Target("UnBowledCrabInPan");
}

void CrabBoiling::OnRelease() {
    InputsHandler::OnRelease();
    // Disabling comes before the jump, so that a further release does not start a second one.
    Steps::DisableSelf(*this);
    StartSequence(IntoThePan());
}

Engine::Sequence CrabBoiling::IntoThePan() {
    co_await Steps::JumpOnto(*this, Engine::Ref<Engine::Transform>(&UnBowledCrabInPan->GetTransform()), 1,
                             0.5f);
}

void CrabBoiling::OnNoodleAddOnPan() {
    // A second call (a binding that fires again) would boil and report a second time.
    if (boilStarted_) return;
    // Set before the sequence starts and not reset in this class, so a repeat call is turned away
    // during the boil as well as after it.
    boilStarted_ = true;
    Steps::CoveredPanBoilOptions boil;
    boil.panCap = PanCap;
    boil.boiling = BowlingAnim;
    StartSequence(Steps::CoveredPanBoil(*this, boil));
}

}  // namespace Game
