/*
 * Connects press and release to two shared toolkit sequences and fills their options from this
 * object's fields. The press starts Steps::Scoop and the release starts Steps::Pour; DoughOnSpoon
 * goes to both, as what is scooped and then poured.
 */
#include "game/steps/bobotea/addcoffebowl.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(addcoffebowl)
void addcoffebowl::Describe(Engine::TypeBuilder<addcoffebowl>& t) {
    t.Field("EndPoint", &addcoffebowl::EndPoint)
        .Field("RotationValue", &addcoffebowl::RotationValue, "degrees")
        .Field("ParticleObj", &addcoffebowl::ParticleObj)
        .Field("TimeToScale", &addcoffebowl::TimeToScale, "seconds")
        .Field("DoughOnSpoon", &addcoffebowl::DoughOnSpoon)
        .Field("DoughInPan", &addcoffebowl::DoughInPan)
        .Plays(Engine::Gesture::Release, 1)
        .Target("EndPoint");
}

void addcoffebowl::OnPress() {
    InputsHandler::OnPress();
    StopHintAnim();
    Steps::ScoopOptions scoop;
    scoop.content = DoughOnSpoon;
    // Only the content is set, so the other scoop options keep their defaults.
    StartSequence(Steps::Scoop(*this, scoop));
}

void addcoffebowl::OnRelease() {
    InputsHandler::OnRelease();
    // Disabled before the pour starts, so that another release does not start a second one.
    Steps::DisableSelf(*this);
    Steps::PourOptions pour;
    pour.endPoint = EndPoint;
    pour.tilt = RotationValue;
    pour.particles = ParticleObj;
    pour.content = DoughOnSpoon;
    pour.target = DoughInPan;
    // Passes the designer's seconds on to Pour, which does the timing; this class has no waits of
    // its own.
    pour.time = TimeToScale;
    // Set down beside the pan once empty.
    pour.leaveTo = Engine::Vector3{0.5f, 1, 0};
    StartSequence(Steps::Pour(*this, pour));
}

}  // namespace Game
