/*
 * Jump and boil are separate stages: OnRelease starts the jump without awaiting it, and
 * OnNoodleAddOnPan has to be called from outside or the part is never reported.
 */
#include "game/steps/noodles/PutNoodlesInPan.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PutNoodlesInPan)
void PutNoodlesInPan::Describe(Engine::TypeBuilder<PutNoodlesInPan>& t) {
    t.Field("UnBowledNoodlesInPan", &PutNoodlesInPan::UnBowledNoodlesInPan)
        .Field("PanCap", &PutNoodlesInPan::PanCap)
        .Field("BowlingAnim", &PutNoodlesInPan::BowlingAnim)
        .Method("OnNoodleAddOnPan", &PutNoodlesInPan::OnNoodleAddOnPan)
        .Reports(1)
        .Plays(Engine::Gesture::Release, 0)
        .Target("UnBowledNoodlesInPan");
}

void PutNoodlesInPan::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Steps::JumpOnto(*this, UnBowledNoodlesInPan->GetTransform(), 1));
}

void PutNoodlesInPan::OnNoodleAddOnPan() {
    // The covered and showBoilingObject options, which PutEggesInPan sets, keep their defaults
    // here.
    Steps::CoveredPanBoilOptions boil;
    boil.panCap = PanCap;
    boil.boiling = BowlingAnim;
    // The one report declared in Describe is left to this sequence; nothing here calls
    // Steps::Report.
    StartSequence(Steps::CoveredPanBoil(*this, boil));
}

}  // namespace Game
