#pragma once
// LevelManager: the root component of a level template. It shows one step's objects at a time, counts
// the task parts its step scripts report, drives the progress bar, switches steps with a short
// transition, and after the last step runs the completion: stars stored, level counters advanced, the
// eating scene, the win panel.
//
// A report that arrives while a step transition is under way counts against the step just finished
// (and is lost when the counter resets) but never starts a second transition; a report after the last
// step is ignored.
//
// The level is won the moment the last step's last part is reported: an extra-time offer still open
// then closes, and a time-out after that moment offers nothing (the countdown runs on until the end of
// the transition).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/LevelDataSet.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ILevelServices;
class ILevelUIController;

class LevelManager : public Engine::Component {
    ENGINE_COMPONENT(LevelManager, Engine::Component)
    static void Describe(Engine::TypeBuilder<LevelManager>& t);

    std::string LevelName;
    int TaskCount = 0;
    int completedTasks = 0;
    float targetFillAmount = 0;
    int LevelTimeMint = 2;
    int LevelTimeSec = 30;
    bool isRateUSShownInThisLevel = false;
    bool isToShowEmojy = true;
    float WaitToShowFinalAnimation = 5;
    Engine::Ref<Engine::SceneObject> StoryMode;
    Engine::Ref<Engine::SceneObject> IdelChar;
    Engine::Ref<Engine::SceneObject> WinChar;
    Engine::Ref<Engine::SceneObject> WinMode;
    Engine::Ref<Engine::SceneObject> PlayMode;
    Engine::Ref<Engine::SceneObject> BgAnimatedChr;
    std::vector<LevelDataSet> levelData;
    ILevelUIController* ui = nullptr;
    ILevelServices* levelServices = nullptr;
    bool HaveEatingAnimation = true;
    bool isRateusShown = false;

    void OnStart() override;

    // Counts one finished task part of the current step.
    void CompleteTask();
    // Ends the current step at once, whatever its count.
    void UpdateStage();
    void ShowTimeInGameTask(float time);
    // The in-level interstitial rule.
    void LoadAd();
    void ShowLevelCompeltEffect();
    void ShowEatingPanel();
    void ShowWinPanel();

    // The steps: the first level data set's list (empty when there is none).
    const std::vector<StepTasks>& Steps() const;
    // The object name of the current step's group, for analytics.
    std::string CurrentStepName() const;
    bool InTransition() const { return transitioning_; }
    bool IsCompleted() const { return TaskCount >= static_cast<int>(Steps().size()); }
    // The last step's last part has been reported (true from then on, before IsCompleted).
    bool IsWon() const { return won_; }
    // The player declined the extra time and the failure panel opened: the play is over, and parts that
    // a sequence still running reports afterwards are ignored (no win behind the failure panel).
    void MarkLost() { lost_ = true; }
    bool IsLost() const { return lost_; }

private:
    Engine::Sequence StepTransition();
    void RateUsRule();

    bool transitioning_ = false;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace Game
