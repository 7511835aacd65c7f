#include "game/presentation/TimeManager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/analytics/CustomAnalyticalmanager.h"
#include "game/analytics/DataLensEventsManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/ILevelProgressionService.h"
#include "game/services/IStarsSystem.h"

namespace Game {

ENGINE_REGISTER(TimeManager)
void TimeManager::Describe(Engine::TypeBuilder<TimeManager>& t) {
    t.Field("defaultMinutes", &TimeManager::defaultMinutes)
        .Field("defaultSeconds", &TimeManager::defaultSeconds)
        .Field("isRunning", &TimeManager::isRunning)
        .Field("timerText", &TimeManager::timerText)
        .Field("needle", &TimeManager::needle)
        .Field("fillBar", &TimeManager::fillBar)
        .Field("timerSound", &TimeManager::timerSound)
        .Field("maxRotationAngle", &TimeManager::maxRotationAngle, "degrees")
        .Field("warningThreshold", &TimeManager::warningThreshold, "seconds")
        .Field("onTimerEnd", &TimeManager::onTimerEnd)
        .Method("StartTimer", &TimeManager::StartTimer)
        .Method("StopTimer", &TimeManager::StopTimer)
        .Method("ResetTimer", &TimeManager::ResetTimer)
        .Method("OnRewardButtonPressed", &TimeManager::OnRewardButtonPressed)
        .Method("ShowFailEvents", &TimeManager::ShowFailEvents)
        .Method("LevelFail", &TimeManager::LevelFail);
}

void TimeManager::SetTimeSound(Engine::AudioSource* source) {
    timerSound = Engine::Ref<Engine::AudioSource>(source);
}

void TimeManager::OnCreate() {
    totalTime = initialTime = static_cast<float>(defaultSeconds + 60 * defaultMinutes);
    Refresh();
}

void TimeManager::OnUpdate() {
    if (!isRunning || totalTime <= 0) return;
    totalTime -= Engine::Time::DeltaTime();
    if (totalTime < 0) totalTime = 0;
    Refresh();
    if (totalTime == 0) {
        isRunning = false;
        TimeOut();
    }
}

void TimeManager::TimeOut() {
    // A level already won (its last part reported) cannot run out of time: nothing is offered.
    if (const GameManager* manager = GameManager::Instance().Get())
        if (const LevelManager* level = manager->levelManager.Get(); level && level->IsWon()) return;
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::Fail, 1);
    if (onTimerEnd.HasListeners()) onTimerEnd.Invoke();
}

void TimeManager::ResetTimer() {
    totalTime = initialTime = static_cast<float>(defaultSeconds + 60 * defaultMinutes);
    Refresh();
    isRunning = false;
}

void TimeManager::AddExtraTime(int extraMinutes, int extraSeconds) {
    totalTime += static_cast<float>(extraSeconds + 60 * extraMinutes);
    Refresh();
}

void TimeManager::SetTimer(int min, int sec) {
    totalTime = initialTime = static_cast<float>(sec + 60 * min);
    Refresh();
}

void TimeManager::OnRewardButtonPressed() {
    IGameServices& s = ServiceLocator::Services();
    // Extra time costs a star, but a finished level always keeps its first one.
    const int stars = s.StarsSystem().CurrentStars();
    s.StarsSystem().SetCurrentStars(stars > 1 ? stars - 1 : 1);
    // The cost lands on the current play (its win panel and what the win stores); the level's stored
    // record is left alone: it never goes down, and a level not yet won has none to raise.
    totalTime += 60;
    Refresh();
}

void TimeManager::ShowFailEvents() {
    DataLensEventsManager::LevelFail += 1;
    CustomAnalyticalmanager::GameStateDictionary("Fail");
    DataLensEventsManager::ModeFinishedEvents(ModeFinishReason::time_out, LevelFinshedReason::Fail);
    DataLensEventsManager::LevelCompleteEvent();
}

void TimeManager::LevelFail() {
    IGameServices& s = ServiceLocator::Services();
    if (GameManager* manager = GameManager::Instance().Get())
        if (LevelManager* level = manager->levelManager.Get()) level->MarkLost();
    s.StarsSystem().ResetStars(s.GameEconomy().Level());
}

void TimeManager::Refresh() {
    if (Engine::UiText* text = timerText.Get()) {
        const int m = static_cast<int>(std::floor(totalTime / 60));
        const int sec = static_cast<int>(std::floor(std::fmod(totalTime, 60.0f)));
        // The label changes once a second; rewrite it only then.
        if (m * 60 + sec != shownSeconds_ || text->text.empty()) {
            shownSeconds_ = m * 60 + sec;
            text->text = fmt::format("{:02}:{:02}", m, sec);
        }
    }
    if (Engine::Transform* n = needle.Get()) {
        // An unset time (0) counts as fully elapsed, so the needle is at its end rather than undefined.
        const float t = initialTime > 0 ? Engine::Mathf::Clamp01(1 - totalTime / initialTime) : 1;
        n->SetEulerZ(-maxRotationAngle * t);
    }
    if (Engine::AudioSource* sound = timerSound.Get())
        sound->Owner().SetActive(totalTime > 0 && totalTime <= warningThreshold);
}

}  // namespace Game
