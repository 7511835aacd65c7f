#include "game/steps/noodles/PutEggesInPan.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PutEggesInPan)
void PutEggesInPan::Describe(Engine::TypeBuilder<PutEggesInPan>& t) {
    t.Field("UnBowledEggInPan", &PutEggesInPan::UnBowledEggInPan)
        .Field("PanCap", &PutEggesInPan::PanCap)
        .Field("egg1", &PutEggesInPan::egg1)
        .Field("egg2", &PutEggesInPan::egg2)
        .Field("BowlingAnim", &PutEggesInPan::BowlingAnim)
        .Field("putEggesInPans", &PutEggesInPan::putEggesInPans)
        .Field("isEggPut", &PutEggesInPan::isEggPut)
        .Method("OnNoodleAddOnPan", &PutEggesInPan::OnNoodleAddOnPan)
        .Reports(1)
        .Plays(Engine::Gesture::Release, 1)
        .Target("UnBowledEggInPan")
        .ReportsPerGroup("putEggesInPans");
}

void PutEggesInPan::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(IntoThePan());
}

// The egg counts as put only once it has landed: with the flag set at the release, two eggs released
// within one jump of each other would both find the pair complete and boil (and report) twice.
Engine::Sequence PutEggesInPan::IntoThePan() {
    co_await Steps::JumpOnto(*this, UnBowledEggInPan->GetTransform(), 1);
    isEggPut = true;
    if (Steps::AllDone(putEggesInPans, [](const PutEggesInPan& egg) { return egg.isEggPut; }))
        OnNoodleAddOnPan();
}

void PutEggesInPan::OnNoodleAddOnPan() {
    Steps::CoveredPanBoilOptions boil;
    boil.panCap = PanCap;
    boil.boiling = BowlingAnim;
    boil.covered = {egg1, egg2};
    boil.showBoilingObject = true;
    StartSequence(Steps::CoveredPanBoil(*this, boil));
}

}  // namespace Game
