#pragma once
// The play scene with a shipped dish level, and the pointer gestures a player uses on it: tap, drag
// from one object to another, press and hold. Each dish's steps are a table of such gestures, so a test
// can play a level through to any step and then look closely at one script.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameConstants.h"
#include "game/core/TaskHendler.h"
#include "tests/game/GameTestSupport.h"

namespace Testing {

class DishScene {
public:
    static constexpr const char* kAcceptPrivacyPolicy = "PrivacyPolicyPanel/Panel/AcceptButton";

    // Starts the play scene on level `level` of the level order, from the shipped data only.
    explicit DishScene(int level) {
        ResetGameState();
        game.Settings().SetInt(Game::GameConstants::Level, level);
        game.Settings().SetInt(Game::GameConstants::VisibleLevel, level);
        started = game.Start("GamePlay");
        game.Frames(2);
        // A first run asks for the privacy policy first, as it does a player.
        if (Active(kAcceptPrivacyPolicy)) {
            game.Tap(ScreenOf(kAcceptPrivacyPolicy));
            game.Frames(2);
        }
        if (Game::LevelManager* lm = Level())
            lm->Owner().GetComponent<Game::TaskHendler>()->OnComplete.AddListener([this] { ++reports; });
    }

    Game::LevelManager* Level() const { return Game::GameManager::Instance()->levelManager.Get(); }
    Engine::SceneObject& Find(const std::string& path) const {
        Engine::SceneObject* o = game.Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool Active(const std::string& path) const {
        Engine::SceneObject* o = game.Find(path);
        return o && o->ActiveInHierarchy();
    }
    template <typename T>
    T& Get(const std::string& path) const {
        T* c = Find(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no " + std::string(T::StaticType().name) + " on " + path);
        return *c;
    }
    float Fill(const std::string& path) const { return Get<Engine::UiImage>(path).fillAmount; }
    Engine::Vector2 ScreenOf(const std::string& path) const { return game.ScreenOf(Find(path)); }

    void Tap(const std::string& path) { game.Tap(ScreenOf(path)); }
    void DragOnto(const std::string& from, const std::string& to) {
        game.Drag(ScreenOf(from), ScreenOf(to), 12);
    }
    void Press(const std::string& path) {
        game.Press(ScreenOf(path));
        game.Frames(1);
    }
    void Release() {
        game.Release();
        game.Frames(1);
    }
    // Runs frames until `done` holds or `seconds` of game time have passed; true if it held.
    bool Until(const std::function<bool()>& done, double seconds) {
        const double end = Engine::Time::TimeSinceStart() + seconds;
        while (!done() && Engine::Time::TimeSinceStart() < end)
            game.Frames(1);
        return done();
    }
    // Waits for step `index` to be the current one, then for its objects' activation hop (1 s).
    bool ReachStep(int index) {
        const bool reached =
            Until([this, index] { return Level()->TaskCount == index && !Level()->InTransition(); }, 15);
        game.Seconds(1.05);
        return reached;
    }

    // Reaches step `index` from the current one without playing the steps in between: their parts are
    // reported through the level's task handler, as their scripts would, and each transition is waited for;
    // `reports` then counts from the step reached. For tests of one step's scripts on their own.
    bool SkipTo(int index) {
        auto* handler = Level()->Owner().GetComponent<Game::TaskHendler>();
        if (!Until([this] { return !Level()->InTransition(); }, 15)) return false;
        for (int i = Level()->TaskCount; i < index; ++i) {
            if (!Until([this, i] { return Level()->TaskCount == i && !Level()->InTransition(); }, 15))
                return false;
            while (Level()->TaskCount == i && !Level()->InTransition())
                handler->CompleteTask();
        }
        const bool reached = ReachStep(index);
        reports = 0;
        return reached;
    }

    TestGame game;
    bool started = false;
    // Parts reported through the level's task handler.
    int reports = 0;
};

// One step of a dish as a player plays it, and what shows that it was done.
struct DishStep {
    const char* name;
    std::function<void(DishScene&)> play;
    // Checked when the step's last part has come in.
    std::function<bool(DishScene&)> done;
};

// Plays the steps before `index` (each to its part), leaving the scene at the start of step `index`.
// The dishes' steps in playing order, each played the way a player would.
std::vector<DishStep> ApplePieSteps();
std::vector<DishStep> BobaTeaSteps();
std::vector<DishStep> BurgerSteps();

inline bool PlayUpTo(DishScene& s, const std::vector<DishStep>& steps, int index) {
    for (int i = 0; i < index; ++i) {
        if (!s.ReachStep(i)) return false;
        steps[static_cast<size_t>(i)].play(s);
        if (!s.Until([&s] { return s.Level()->InTransition(); }, 15)) return false;
    }
    return s.ReachStep(index);
}

// Reaches step `index` with every earlier step reported done through the level's task handler (for
// tests of one step's scripts); the report count starts again at 0 there.
inline bool SkipByReports(DishScene& s, int index) {
    for (int i = 0; i < index; ++i) {
        if (!s.ReachStep(i)) return false;
        const int parts = s.Level()->Steps()[static_cast<size_t>(i)].partsCount;
        for (int p = 0; p < parts; ++p)
            s.Level()->Owner().GetComponent<Game::TaskHendler>()->CompleteTask();
        if (!s.Until([&s] { return s.Level()->InTransition(); }, 5)) return false;
    }
    s.reports = 0;
    return s.ReachStep(index);
}

}  // namespace Testing
