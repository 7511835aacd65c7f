#include "game/presentation/LevelPause.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "game/presentation/TimeManager.h"

namespace Game {

ENGINE_REGISTER(LevelPause)
void LevelPause::Describe(Engine::TypeBuilder<LevelPause>& t) {
    t.Field("panel", &LevelPause::panel)
        .Field("levelTimer", &LevelPause::levelTimer)
        .Method("Pause", &LevelPause::Pause)
        .Method("Resume", &LevelPause::Resume);
}

void LevelPause::Pause() {
    if (paused_) return;
    paused_ = true;
    timeScaleBefore_ = Engine::Time::TimeScale();
    audioPausedBefore_ = Engine::AudioSystem::IsPaused();
    TimeManager& timer = *levelTimer;
    timerRunningBefore_ = timer.isRunning;
    timer.StopTimer();
    Hold();
    panel->SetActive(true);
}

void LevelPause::Resume() {
    if (!paused_) return;
    Restore();
    panel->SetActive(false);
}

void LevelPause::Hold() {
    // Whoever gives the time scale or the audio back meanwhile has ended a freeze of its own: what it
    // gave back is what lies under the pause now, and what Resume restores.
    if (const float scale = Engine::Time::TimeScale(); scale != 0) {
        timeScaleBefore_ = scale;
        Engine::Time::SetTimeScale(0);
    }
    if (!Engine::AudioSystem::IsPaused()) {
        audioPausedBefore_ = false;
        Engine::AudioSystem::SetPaused(true);
    }
}

void LevelPause::Restore() {
    paused_ = false;
    Engine::Time::SetTimeScale(timeScaleBefore_);
    Engine::AudioSystem::SetPaused(audioPausedBefore_);
    if (timerRunningBefore_) levelTimer->StartTimer();
}

void LevelPause::OnUpdate() {
    if (paused_) Hold();
}

void LevelPause::OnDisable() {
    if (paused_) Restore();
}

void LevelPause::OnAppPause(bool paused) {
    // A level in play goes to the background paused, so the player comes back to the pause panel.
    if (paused && !paused_ && levelTimer.Get() && levelTimer->isRunning) Pause();
}

}  // namespace Game
