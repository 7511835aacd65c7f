/*
 * Switches a level's progress objects on and off and animates its bar and percentage label.
 * InitializeProgressBar hides and zeroes the bar, ShowTransition brings it into view, and
 * UpdateProgressBar tweens from whatever fill the bar has at that moment, so the controller keeps
 * no progress value of its own. The methods use their scene references directly, so these must be
 * assigned before a call.
 */
#include "game/presentation/LevelUIController.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"

namespace Game {

using Engine::Ref;
using Engine::Tween;

ENGINE_REGISTER(LevelUIController)
void LevelUIController::Describe(Engine::TypeBuilder<LevelUIController>& t) {
    t.Field("ProgressFillBar", &LevelUIController::ProgressFillBar)
        .Field("ProgressBar", &LevelUIController::ProgressBar)
        .Field("FillbarPercentage", &LevelUIController::FillbarPercentage)
        .Field("ExtraTimePanelAfterTimeComplete", &LevelUIController::ExtraTimePanelAfterTimeComplete)
        .Field("NotClickCollider", &LevelUIController::NotClickCollider)
        .Field("LevelCompleteTick", &LevelUIController::LevelCompleteTick)
        .Field("TransitionPanel", &LevelUIController::TransitionPanel)
        .Field("EnrgyParticles", &LevelUIController::EnrgyParticles)
        .Method("InitializeProgressBar", &LevelUIController::InitializeProgressBar)
        .Method("ShowTransition", &LevelUIController::ShowTransition)
        .Method("ShowLevelCompletedUI", &LevelUIController::ShowLevelCompletedUI)
        .Method("LoadTransiton", &LevelUIController::LoadTransiton)
        .Method("LoadPowerUpParticles", &LevelUIController::LoadPowerUpParticles)
        .Method("CloseExtraTimeOffer", &LevelUIController::CloseExtraTimeOffer);
}

void LevelUIController::InitializeProgressBar() {
    // The bar stays hidden from here until ShowTransition activates it.
    ProgressBar->SetActive(false);
    ProgressFillBar->fillAmount = 0;
    FillbarPercentage->text = "00%";
}

// Runs two tweens of 0.3 side by side, one for the fill and one for the label. With the bar at
// 0.25 and a call of (0.5, 50), the label counts from 25 to 50 while the fill goes from 0.25 to
// 0.5.
void LevelUIController::UpdateProgressBar(float fillAmount, int percentage) {
    Engine::UiImage& bar = *ProgressFillBar;
    // Read before the fill tween starts, so the label counts from the progress shown until now.
    const float last = bar.fillAmount;
    Tween::Fill(bar, fillAmount, 0.3f).SetEase(Engine::Ease::Linear);
    // The callback holds its own Ref rather than this controller, and checks it on each step
    // because the label may be gone before the tween ends.
    Ref<Engine::UiText> label = FillbarPercentage;
    Tween::Float(last * 100, static_cast<float>(percentage), 0.3f, [label](float value) {
        if (Engine::UiText* text = label.Get())
            text->text = fmt::format("{}%", Engine::Mathf::RoundToInt(value));
    });
}

void LevelUIController::ShowTransition() {
    ProgressBar->SetActive(true);
}

void LevelUIController::ShowLevelCompletedUI() {
    CloseExtraTimeOffer();
    NotClickCollider->SetActive(false);
    LevelCompleteTick->SetActive(true);
}

void LevelUIController::LoadTransiton() {
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::Popup, 1);
    TransitionPanel->SetActive(true);
}

void LevelUIController::CloseExtraTimeOffer() {
    Engine::SceneObject& offer = *ExtraTimePanelAfterTimeComplete;
    offer.SetActive(false);
    // The dialogue opened with its parent, the dimmed full-screen holder that takes every press.
    if (Engine::SceneObject* holder = offer.Parent()) holder->SetActive(false);
}

void LevelUIController::LoadPowerUpParticles() {
    EnrgyParticles->SetActive(true);
}

}  // namespace Game
