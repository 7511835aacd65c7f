/*
 * Scoops on press, then on release runs one timed sequence that pours, clears the table and
 * reports. No position is checked, so the first release commits the spoon. PourSalt starts tweens
 * and then waits for their length by hand, which means that a tween's duration and the wait after
 * it have to be changed together.
 */
#include "game/steps/PopCorn/AddSaltOnMachin.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(AddSaltOnMachin)
void AddSaltOnMachin::Describe(Engine::TypeBuilder<AddSaltOnMachin>& t) {
    t.Field("StartPoint", &AddSaltOnMachin::StartPoint)
        .Field("EndPoint", &AddSaltOnMachin::EndPoint)
        .Field("RotationValue", &AddSaltOnMachin::RotationValue)
        .Field("ParticleObj", &AddSaltOnMachin::ParticleObj)
        .Field("TargetItemScale", &AddSaltOnMachin::TargetItemScale)
        .Field("TimeToScale", &AddSaltOnMachin::TimeToScale)
        .Field("saltOnThis", &AddSaltOnMachin::saltOnThis)
        .Field("CornBowl", &AddSaltOnMachin::CornBowl)
        .Field("saltBowl", &AddSaltOnMachin::saltBowl)
        .Field("butterPlate", &AddSaltOnMachin::butterPlate)
        .Field("bowlspoon", &AddSaltOnMachin::bowlspoon)
        .Field("ChocolateBox", &AddSaltOnMachin::ChocolateBox)
        .Plays(Engine::Gesture::Release, 1);
}

void AddSaltOnMachin::OnPress() {
    InputsHandler::OnPress();
    StopHintAnim();
    StartSequence(Steps::Scoop(*this, {.content = saltOnThis,
                                       .tilt = 30,
                                       .tiltTime = 0.2f,
                                       .waitAfterTilt = 0.2f,
                                       .fadeTime = 0.2f,
                                       .waitAfterFade = 0.1f,
                                       .backTime = 0.2f}));
}

void AddSaltOnMachin::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    // The spoon is disabled before the sequence starts, because the sequence runs on for seconds
    // after this method returns.
    StartSequence(PourSalt());
}

Engine::Sequence AddSaltOnMachin::PourSalt() {
    Engine::Transform& self = GetTransform();
    // The target is a local position, so the spoon lands on EndPoint only if both are measured in
    // the same parent space.
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);
    Tween::LocalRotate(self, RotationValue, 0.2f);
    co_await Wait(0.2f);

    ParticleObj->SetActive(true);
    // TimeToScale sets both the fade and the wait below, so the salt on the spoon runs out just as
    // the particles and the sound stop. With the default of 2, the whole sequence lasts 0.5 + 0.2
    // + 2 + 0.2 + 1 = 3.9 s.
    Tween::Fade(*saltOnThis, 0, TimeToScale);
    Audio().PlayLoopingSoundFor(*this, EffectSound, 1);
    co_await Wait(TimeToScale);

    ParticleObj->SetActive(false);
    Audio().StopLoopingSoundOf(*this);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);

    // The ingredients' bowls leave at an even pace and the chocolate box comes in.
    const Engine::Ease linear = Engine::Ease::Linear;
    // These five moves start together and share the one-second wait that follows them. The salt
    // bowl goes to -30, opposite to the other three that leave, and the box moves to local x 0,
    // that is, its parent's origin on that axis.
    Tween::MoveX(*CornBowl, 30, 1).SetEase(linear);
    Tween::MoveX(*bowlspoon, 30, 1).SetEase(linear);
    Tween::MoveX(*butterPlate, 30, 1).SetEase(linear);
    Tween::MoveX(*saltBowl, -30, 1).SetEase(linear);
    Tween::LocalMoveX(*ChocolateBox, 0, 1).SetEase(linear);
    co_await Wait(1);
    // Reported last, so the part counts only after the table has been cleared and the box is in
    // place.
    Steps::Report(*this);
}

}  // namespace Game
