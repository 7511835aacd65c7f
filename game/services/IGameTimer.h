/*
 * Lets other code run the level's countdown without knowing the class behind it. UiControler, for
 * one, starts it 0.4 s after the interface appears and pauses it around dialogs, so start and stop
 * calls can come from several places.
 */
#pragma once
// IGameTimer: the level's countdown.

namespace Engine {
class AudioSource;
class EventList;
}  // namespace Engine

namespace Game {

class IGameTimer {
public:
    virtual ~IGameTimer() = default;
    virtual Engine::AudioSource* TimeSound() const = 0;
    virtual void SetTimeSound(Engine::AudioSource* source) = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    virtual void ResetTimer() = 0;
    virtual void AddExtraTime(int extraMinutes, int extraSeconds) = 0;
    virtual float GetRemainingTime() const = 0;
    virtual float GetInitialTime() const = 0;
    virtual void SetTimer(int min, int sec) = 0;
    virtual void OnRewardButtonPressed() = 0;
    virtual Engine::EventList& OnTimerEnd() = 0;
};

}  // namespace Game
