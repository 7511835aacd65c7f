/*
 * Pours the coffee once the bowl is released. OnRelease locks and hides the held bowl without
 * testing where it is, then PourCoffee drives the second bowl through tilt, pour and exit. The
 * report comes 4.3 s after the release (0.5 + 3 + 0.3 + 0.5).
 */
#include "game/steps/Coffe/CoffeAdd.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(CoffeAdd)
void CoffeAdd::Describe(Engine::TypeBuilder<CoffeAdd>& t) {
    t.Field("Bowl", &CoffeAdd::Bowl)
        .Field("lequidInBowl", &CoffeAdd::lequidInBowl)
        .Field("lequidParticle", &CoffeAdd::lequidParticle)
        .Field("FilledCoffee", &CoffeAdd::FilledCoffee)
        .Field("particles", &CoffeAdd::particles)
        .Field("ANim", &CoffeAdd::ANim)
        .Plays(Engine::Gesture::Release, 1)
        .Target("Bowl");
}

void CoffeAdd::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    Steps::HideByScale(GetTransform());
    StartSequence(PourCoffee());
}

Engine::Sequence CoffeAdd::PourCoffee() {
    Bowl->Owner().SetActive(true);
    Tween::LocalRotate(*Bowl, 55, 0.5f);
    co_await Wait(0.5f);

    ANim->SetActive(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    // The level rises for the same 3 s as the wait below, so it arrives as the stream is switched
    // off.
    Tween::LocalMoveY(*FilledCoffee, 2.79f, 3);
    lequidParticle->SetEnabled(true);
    co_await Wait(3);

    Tween::Fade(*lequidInBowl, 0, 0.5f);
    particles->SetActive(false);
    ANim->SetActive(false);
    lequidParticle->SetEnabled(false);
    Audio().StopSound(AudioType::Loop);
    Tween::LocalRotate(*Bowl, 0, 0.2f);
    // Covers the 0.2 s turn back with 0.1 s to spare; the 0.5 s fade is still running when the
    // bowl starts to slide out.
    co_await Wait(0.3f);

    Steps::SlideOut(*Bowl, 10);
    co_await Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
