/*
 * Works in two phases: the press starts a scoop sequence, and the release disables the object and
 * starts a second sequence that pours, bakes and reports. Both phases are given the same
 * DoughOnSpoon renderer as their content, so what the scoop shows is what the pour uses up.
 */
#include "game/steps/cake/AddDoughInPan.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Wait;

ENGINE_REGISTER(AddDoughInPan)
void AddDoughInPan::Describe(Engine::TypeBuilder<AddDoughInPan>& t) {
    t.Field("EndPoint", &AddDoughInPan::EndPoint)
        .Field("RotationValue", &AddDoughInPan::RotationValue, "degrees")
        .Field("ParticleObj", &AddDoughInPan::ParticleObj)
        .Field("TimeToScale", &AddDoughInPan::TimeToScale, "seconds")
        .Field("DoughOnSpoon", &AddDoughInPan::DoughOnSpoon)
        .Field("DoughInPan", &AddDoughInPan::DoughInPan)
        .Field("Bowl", &AddDoughInPan::Bowl)
        .Field("DoughBaking", &AddDoughInPan::DoughBaking)
        .Plays(Engine::Gesture::Release, 1)
        .Target("EndPoint");
}

void AddDoughInPan::OnPress() {
    InputsHandler::OnPress();
    StopHintAnim();
    Steps::ScoopOptions scoop;
    scoop.content = DoughOnSpoon;
    StartSequence(Steps::Scoop(*this, scoop));
}

void AddDoughInPan::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(PourAndBake());
}

Engine::Sequence AddDoughInPan::PourAndBake() {
    Steps::PourOptions pour;
    pour.endPoint = EndPoint;
    pour.tilt = RotationValue;
    pour.particles = ParticleObj;
    pour.content = DoughOnSpoon;
    pour.target = DoughInPan;
    pour.time = TimeToScale;
    pour.leaveTo = Engine::Vector3{0.5f, 1, 0};
    // The part is reported at the end of this sequence, after the baking, so the pour must not
    // report one of its own.
    pour.report = false;
    co_await Steps::Pour(*this, pour);

    Steps::SlideOut(*Bowl, 10);
    DoughBaking->SetEnabled(true);
    Steps::ShowTaskTime(2);
    // The wait is half a second longer than the 2 s on the dial, so the part comes 2.5 s after the
    // pour has ended.
    co_await Wait(2.5f);
    Steps::Report(*this);
}

}  // namespace Game
