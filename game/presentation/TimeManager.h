#pragma once
// TimeManager: the level's countdown: the remaining time as text and as a turning needle, a warning
// sound in the last seconds, and at zero the fail sound and the time-out event. Once the level is won
// (its last part reported) a time-out offers nothing.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/services/IGameTimer.h"

namespace Engine {
class AudioSource;
class Transform;
class UiImage;
class UiText;
}  // namespace Engine

namespace Game {

class TimeManager : public Engine::Component, public IGameTimer {
    ENGINE_COMPONENT(TimeManager, Engine::Component)
    static void Describe(Engine::TypeBuilder<TimeManager>& t);

    int defaultMinutes = 2;
    int defaultSeconds = 30;
    bool isRunning = false;
    Engine::Ref<Engine::UiText> timerText;
    Engine::Ref<Engine::Transform> needle;
    Engine::Ref<Engine::UiImage> fillBar;
    Engine::Ref<Engine::AudioSource> timerSound;
    float maxRotationAngle = 360;
    float warningThreshold = 10;
    Engine::EventList onTimerEnd;
    float totalTime = 0;
    float initialTime = 0;

    void OnCreate() override;
    void OnUpdate() override;

    Engine::AudioSource* TimeSound() const override { return timerSound.Get(); }
    void SetTimeSound(Engine::AudioSource* source) override;
    void StartTimer() override { isRunning = true; }
    void StopTimer() override { isRunning = false; }
    void ResetTimer() override;
    void AddExtraTime(int extraMinutes, int extraSeconds) override;
    float GetRemainingTime() const override { return totalTime; }
    float GetInitialTime() const override { return initialTime; }
    void SetTimer(int min, int sec) override;
    void OnRewardButtonPressed() override;
    Engine::EventList& OnTimerEnd() override { return onTimerEnd; }

    // Time-out screens' entry points.
    void ShowFailEvents();
    void LevelFail();

private:
    void Refresh();
    void TimeOut();

    int shownSeconds_ = -1;
};

}  // namespace Game
