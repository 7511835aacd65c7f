/*
 * Runs the exchange of tray, pan and oven as one timed sequence, started by the release after the
 * handler is switched off. The tweens are not awaited themselves; waits of the same length keep
 * the stages in step. A changed tween time therefore needs the same change in the wait after it.
 */
#include "game/steps/PizzaMaker/BackedPizzaPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(BackedPizzaPlacement)
void BackedPizzaPlacement::Describe(Engine::TypeBuilder<BackedPizzaPlacement>& t) {
    t.Field("tray", &BackedPizzaPlacement::tray)
        .Field("PizzaOnPan", &BackedPizzaPlacement::PizzaOnPan)
        .Field("oven", &BackedPizzaPlacement::oven)
        .Field("Pan", &BackedPizzaPlacement::Pan)
        .Plays(Engine::Gesture::Release, 1);
}

void BackedPizzaPlacement::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(OntoThePan());
}

Engine::Sequence BackedPizzaPlacement::OntoThePan() {
    using Engine::Tween;
    PizzaOnPan->SetActive(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Vibration().playVibration();
    Steps::HideByScale(GetTransform());
    // Tray and pan move together from 0 to 0.5 s, the oven follows from 0.5 to 1 s, and the report
    // comes at 1 s.
    Tween::LocalMove(*tray, Engine::Vector3{0, 0, 0}, 0.5f);
    Tween::LocalMove(Pan->GetTransform(), Engine::Vector3{0, -0.3f, 0}, 0.5f);
    co_await Engine::Wait(0.5f);
    Tween::LocalMove(oven->GetTransform(), Engine::Vector3{0, 10, 0}, 0.5f);
    co_await Engine::Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
