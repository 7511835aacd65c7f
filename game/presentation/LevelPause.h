#pragma once
// LevelPause: the play screen's pause. Pause (the pause button, or the application going to the
// background while the level's timer runs) stops the level: time scale 0, audio paused, the level's
// timer stopped; and shows `panel` (Resume, Home, the sound, music and vibration switches).
//
// The pause keeps its own state. Whatever else freezes and releases the game meanwhile (a full-screen
// advertisement, the consent form, the no-internet panel, which sets time scale 1 and resumes audio
// when it closes) does so as it always does; while the panel is open, the next frame puts time scale 0
// and the audio pause back. Resume gives back the time scale, the audio and the timer as they were
// before the pause, or as a freeze that was on when the pause began left them when it ended (the game
// sent to the background under an advertisement); so does the pause's object going inactive (the level
// left).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class TimeManager;

class LevelPause : public Engine::Component {
    ENGINE_COMPONENT(LevelPause, Engine::Component)
    static void Describe(Engine::TypeBuilder<LevelPause>& t);

    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<TimeManager> levelTimer;

    void Pause();
    void Resume();
    bool IsPaused() const { return paused_; }

    void OnUpdate() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

private:
    void Hold();
    void Restore();

    bool paused_ = false;
    float timeScaleBefore_ = 1;
    bool audioPausedBefore_ = false;
    bool timerRunningBefore_ = false;
};

}  // namespace Game
