/*
 * Runs a level as a series of steps, with TaskCount as the index of the current step and
 * completedTasks as the parts reported in it. Reports enter through CompleteTask; a full count
 * starts the StepTransition sequence, which moves to the next step or, after the last one, begins
 * a chain of delayed calls: completion effect, eating scene, win panel. Three flags guard this
 * flow: transitioning_ against a second transition, won_ against a late time-out and lost_ against
 * a win after failure. OnStart must run first, since it fetches the UI and level services the
 * other methods use.
 */
#include "game/core/LevelManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/analytics/CustomAnalyticalmanager.h"
#include "game/analytics/DataLensEventsManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStartResets.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAdService.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameTimer.h"
#include "game/services/IGameUi.h"
#include "game/services/ILevelProgressionService.h"
#include "game/services/ILevelServices.h"
#include "game/services/ILevelUIController.h"
#include "game/services/IStarsSystem.h"
#include "game/services/IVfx.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"

namespace Game {

using Engine::Wait;
using Monetization::Runtime::RemoteConfig::RemoteConfigManager;

ENGINE_REGISTER(LevelManager)
void LevelManager::Describe(Engine::TypeBuilder<LevelManager>& t) {
    // Invoke below names ShowLevelCompeltEffect, ShowEatingPanel and ShowWinPanel by string, so
    // renaming one means changing both its entry here and that call.
    t.Field("LevelName", &LevelManager::LevelName)
        .Field("TaskCount", &LevelManager::TaskCount)
        .Field("completedTasks", &LevelManager::completedTasks)
        .Field("targetFillAmount", &LevelManager::targetFillAmount)
        .Field("LevelTimeMint", &LevelManager::LevelTimeMint)
        .Field("LevelTimeSec", &LevelManager::LevelTimeSec)
        .Field("isRateUSShownInThisLevel", &LevelManager::isRateUSShownInThisLevel)
        .Field("isToShowEmojy", &LevelManager::isToShowEmojy)
        .Field("WaitToShowFinalAnimation", &LevelManager::WaitToShowFinalAnimation, "seconds")
        .Field("StoryMode", &LevelManager::StoryMode)
        .Field("IdelChar", &LevelManager::IdelChar)
        .Field("WinChar", &LevelManager::WinChar)
        .Field("WinMode", &LevelManager::WinMode)
        .Field("PlayMode", &LevelManager::PlayMode)
        .Field("BgAnimatedChr", &LevelManager::BgAnimatedChr)
        .Field("levelData", &LevelManager::levelData)
        .Field("HaveEatingAnimation", &LevelManager::HaveEatingAnimation)
        .Field("isRateusShown", &LevelManager::isRateusShown)
        .Method("CompleteTask", &LevelManager::CompleteTask)
        .Reports(1)
        .Method("UpdateStage", &LevelManager::UpdateStage)
        .Method("ShowTimeInGameTask", &LevelManager::ShowTimeInGameTask)
        .Method("LoadAd", &LevelManager::LoadAd)
        .Method("ShowLevelCompeltEffect", &LevelManager::ShowLevelCompeltEffect)
        .Method("ShowEatingPanel", &LevelManager::ShowEatingPanel)
        .Method("ShowWinPanel", &LevelManager::ShowWinPanel);
}

// Only the first data set is played. The static empty list lets the method return a reference even
// when there is no data.
const std::vector<StepTasks>& LevelManager::Steps() const {
    static const std::vector<StepTasks> none;
    return levelData.empty() ? none : levelData.front().stepTasks;
}

// Gives an empty string once TaskCount has passed the last step, or when the step's group is
// missing.
std::string LevelManager::CurrentStepName() const {
    const auto& steps = Steps();
    if (TaskCount < 0 || static_cast<size_t>(TaskCount) >= steps.size()) return {};
    const Engine::SceneObject* group = steps[static_cast<size_t>(TaskCount)].LevelParts.Get();
    return group ? group->Name() : std::string();
}

void LevelManager::OnStart() {
    IGameServices& s = ServiceLocator::Services();
    ui = &s.levelUIController();
    levelServices = &s.LevelLoader();
    // Allows the in-level interstitial once more for this level; LoadAd sets the flag again.
    GameManager::Instance()->isGamplayAdShown = false;
    isRateUSShownInThisLevel = false;
    DataLensEventsManager::Mode_id = 0;
    LevelStartResets::RunAll();
    const auto& steps = Steps();
    if (steps.empty()) {
        Engine::Log::Error("{} has no steps", DebugName());
        return;
    }
    // Every group is switched off before the first is switched on, so the start does not depend on
    // which groups the template was saved with active.
    for (const StepTasks& step : steps)
        if (Engine::SceneObject* group = step.LevelParts.Get()) group->SetActive(false);
    steps.front().LevelParts->SetActive(true);
    DataLensEventsManager::TotalSteps = steps.front().partsCount;
    DataLensEventsManager::ModeStartEvents(steps.front().LevelParts->Name());
    s.GameTimer().SetTimer(LevelTimeMint, LevelTimeSec);
    s.UI().ShowUi();
}

void LevelManager::CompleteTask() {
    if (lost_) {
        Engine::Log::Info("{}: a task part reported after the level was lost is ignored", DebugName());
        return;
    }
    const auto& steps = Steps();
    // After the last transition TaskCount equals the number of steps, so a late report would index
    // past the end.
    if (static_cast<size_t>(TaskCount) >= steps.size()) {
        Engine::Log::Warning("{}: a task part reported after the last step is ignored", DebugName());
        return;
    }
    IGameServices& s = ServiceLocator::Services();
    completedTasks += 1;
    DataLensEventsManager::StepCompleted = completedTasks;
    const StepTasks& step = steps[static_cast<size_t>(TaskCount)];
    // With partsCount 4, the third report gives 0.75, shown as 75 percent.
    const float fill = static_cast<float>(completedTasks) / static_cast<float>(step.partsCount);
    targetFillAmount = fill;
    ui->UpdateProgressBar(fill, Engine::Mathf::RoundToInt(fill * 100));
    // Reports during a transition can still raise the count, and transitioning_ keeps them from
    // starting another one.
    if (completedTasks >= step.partsCount && !transitioning_) {
        completedTasks = 0;
        StartSequence(StepTransition());
        s.Vfx().PlayStarParticles();
        s.Audio().PlayCommonSound(SoundType::Confetti, 1);
    }
    // A finished step has just set the count to 0, which also passes this test: a step of 6 parts
    // shows emojis at its fourth and sixth reports.
    if (completedTasks % 4 == 0 && isToShowEmojy) s.Vfx().ShowRandomEmojys();
}

// The count is cleared even when no transition may start. Unlike CompleteTask, this path plays no
// confetti or star particles.
void LevelManager::UpdateStage() {
    completedTasks = 0;
    if (!transitioning_ && !IsCompleted() && !lost_) StartSequence(StepTransition());
}

void LevelManager::ShowTimeInGameTask(float time) {
    ServiceLocator::Services().UI().ShowIngameTaskTime(time);
}

Engine::Sequence LevelManager::StepTransition() {
    transitioning_ = true;
    // TaskCount still points at the step being finished: with 3 steps, the last one is index 2,
    // and 2 + 1 >= 3 marks the win before the wait begins.
    if (static_cast<size_t>(TaskCount) + 1 >= Steps().size()) {
        // The last step is done: the level is won now, whatever the countdown does next.
        won_ = true;
        ui->CloseExtraTimeOffer();
    }
    ServiceLocator::Services().Vfx().ShowRandomEmojys();
    co_await Wait(0.4f);

    IGameServices& s = ServiceLocator::Services();
    const auto& steps = Steps();
    ui->InitializeProgressBar();
    // Cleared again after the wait, so parts reported during those 0.4 seconds do not count
    // towards the next step.
    completedTasks = 0;
    // Sent before TaskCount and Mode_id move on, so the event belongs to the step just finished.
    DataLensEventsManager::ModeFinishedEvents(ModeFinishReason::win, LevelFinshedReason::Success);
    TaskCount += 1;
    DataLensEventsManager::Mode_id += 1;
    if (static_cast<size_t>(TaskCount) < steps.size()) {
        s.levelUIController().LoadTransiton();
        // Both rules run after the increment, so TaskCount now equals the number of steps
        // finished.
        RateUsRule();
        LoadAd();
        steps[static_cast<size_t>(TaskCount - 1)].LevelParts->SetActive(false);
        const StepTasks& next = steps[static_cast<size_t>(TaskCount)];
        next.LevelParts->SetActive(true);
        DataLensEventsManager::TotalSteps = next.partsCount;
        DataLensEventsManager::ModeStartEvents(next.LevelParts->Name());
        // Released before the one-second wait, so the new step can already count parts and finish.
        // On the last step the flag stays set, which keeps UpdateStage and CompleteTask from
        // starting another transition.
        transitioning_ = false;
        co_await Wait(1);
        ui->ShowTransition();
    } else {
        s.GameTimer().StopTimer();
        ui->ShowLevelCompletedUI();
        Invoke("ShowLevelCompeltEffect", 1);
    }
}

void LevelManager::RateUsRule() {
    // Rounds down: with 5 steps the threshold is 2, so the panel comes when the second step is
    // finished. The flag limits it to one showing.
    const int half = static_cast<int>(std::floor(static_cast<double>(Steps().size()) * 0.5));
    if (TaskCount >= half && !isRateusShown) {
        isRateusShown = true;
        ServiceLocator::Services().UI().ShowRateUsPanel();
    }
}

void LevelManager::LoadAd() {
    GameManager& manager = *GameManager::Instance();
    if (manager.isGamplayAdShown) return;
    IGameServices& s = ServiceLocator::Services();
    const auto& config = RemoteConfigManager::Configuration();
    const int half = static_cast<int>(std::floor(static_cast<double>(Steps().size()) * 0.5));
    // All three conditions must hold: enough levels reached, the remote switch on and half the
    // steps done. The flag is set before the request, so the advertisement is asked for at most
    // once per level.
    if (s.GameEconomy().VisibleLevel() >= config.AfterLevelGamePlayAdShow && config.InGamePlayAd &&
        TaskCount >= half) {
        manager.isGamplayAdShown = true;
        s.Ads().ShowInterstitial("InGameAd");
    }
}

// Order matters here. Stars and the completion events must come before LevelIncrease, because
// Level() names the next level afterwards and the stars would be stored under it.
void LevelManager::ShowLevelCompeltEffect() {
    IGameServices& s = ServiceLocator::Services();
    ui->ShowLevelCompletedUI();
    s.StarsSystem().SaveStars(s.GameEconomy().Level());
    s.GameEconomy().SetIsLevelComplete(1);
    CustomAnalyticalmanager::GameStateDictionary("Complete");
    DataLensEventsManager::LevelCompleteEvent();
    if (Engine::AudioSource* warning = s.GameTimer().TimeSound()) warning->Owner().SetActive(false);
    levelServices->LevelIncrease();
    // The advanced counters are stored with the stars, so leaving on the win panel keeps the progress.
    Engine::StoredSettings::Save();
    if (Engine::SceneObject* gameplay = s.UI().gamePlayUi()) gameplay->SetActive(false);
    Invoke("ShowEatingPanel", 1.5f);
}

void LevelManager::ShowEatingPanel() {
    IGameServices& s = ServiceLocator::Services();
    float delay = 0.5f;
    if (HaveEatingAnimation) {
        PlayMode->SetActive(false);
        BgAnimatedChr->SetActive(true);
        s.Audio().PlayCommonSound(SoundType::Win, 1);
        delay = WaitToShowFinalAnimation;
    } else {
        s.Audio().PlayCommonSound(SoundType::Win, 1);
    }
    Invoke("ShowWinPanel", delay);
}

void LevelManager::ShowWinPanel() {
    IGameServices& s = ServiceLocator::Services();
    s.UI().ShowWinPanel();
    WinMode->SetActive(true);
    s.Vfx().PlayLevelCompletParticle();
    Engine::Transform& t = WinMode->GetTransform();
    // The small, uneven scale is the tween's starting point, so it must be set first. OutBack
    // overshoots 0.9 slightly before settling, which gives the pop.
    t.SetLocalScale(Engine::Vector3{0.5f, 0.7f, 0.7f});
    Engine::Tween::Scale(t, 0.9f, 0.3f).SetEase(Engine::Ease::OutBack);
}

}  // namespace Game
