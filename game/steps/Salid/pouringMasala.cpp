/*
 * Plays the pour as one timed sequence: OnRelease disables the object and starts Pour, which moves
 * and tips the bowl, swaps the three sprites, rights the bowl and sends it off. The two width
 * pulses run as sequences of their own beside it. The waits add up to 2.5 s from release to
 * report.
 */
#include "game/steps/Salid/pouringMasala.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(pouringMasala)
void pouringMasala::Describe(Engine::TypeBuilder<pouringMasala>& t) {
    t.Field("StartPoint", &pouringMasala::StartPoint)
        .Field("EndPoint", &pouringMasala::EndPoint)
        .Field("RotationValue", &pouringMasala::RotationValue)
        .Field("BowlImage", &pouringMasala::BowlImage)
        .Field("ParticleImage", &pouringMasala::ParticleImage)
        .Field("targetItem", &pouringMasala::targetItem)
        .Plays(Engine::Gesture::Release, 1);
}

void pouringMasala::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Pour());
}

namespace {
// A widening pulse: X to 1.1 and back to 1, 0.1 s each.
Engine::Sequence MasalaWidthPulse(Engine::Transform& t) {
    // Waits for the widening to end before the return starts, as both change X scale. The return
    // is not awaited.
    co_await Engine::WaitTween(Tween::ScaleX(t, 1.1f, 0.1f));
    Tween::ScaleX(t, 1, 0.1f);
}
}  // namespace

Engine::Sequence pouringMasala::Pour() {
    Engine::Transform& self = GetTransform();
    co_await Wait(0.1f);
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);
    Tween::LocalRotate(self, RotationValue, 0.2f);
    // Is 0.1 s longer than the tilt, so the bowl rests tipped for a moment before the spice falls.
    co_await Wait(0.3f);

    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    BowlImage->SetEnabled(false);
    ParticleImage->SetEnabled(true);
    targetItem->SetEnabled(true);
    StartSequence(MasalaWidthPulse(targetItem->GetTransform()));
    StartSequence(MasalaWidthPulse(ParticleImage->GetTransform()));
    // Matches the full pulse, 0.1 s out and 0.1 s back, so the falling spice is hidden only once
    // its pulse is over.
    co_await Wait(0.2f);

    ParticleImage->SetEnabled(false);
    co_await Wait(0.2f);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);
    Tween::MoveX(self, 20, 1).SetEase(Engine::Ease::OutBack);
    co_await Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
