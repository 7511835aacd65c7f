#pragma once
// The play scene with the small test level, ready for a test: process-wide game state reset (the
// splash flag, analytics counters and journal, ad requests, remote settings), stored settings preset
// as a tester would, and helpers that play the level through the pointer.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/settings/Settings.h"
#include "game/ads/AdsControler.h"
#include "game/analytics/AnalyticsJournal.h"
#include "game/analytics/DataLensEventsManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/presentation/LoadingSplash.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "tests/support/TestGame.h"

namespace Testing {

inline void ResetGameState() {
    Game::LoadingSplash::isFromSplash = false;
    Game::AnalyticsJournal::Clear();
    Game::DataLensEventsManager::ResetCounters();
    Game::AdsControler::ClearRequests();
    Monetization::Runtime::RemoteConfig::RemoteConfigManager::Dispose();
}

class PlayScene {
public:
    // Settings are written before the scene starts, like `cooking-game prefs set` would.
    explicit PlayScene(std::vector<std::pair<std::string, int>> settings = {}, bool fromSplash = false) {
        ResetGameState();
        Game::LoadingSplash::isFromSplash = fromSplash;
        for (const auto& [key, value] : settings) game.Settings().SetInt(key, value);
        started = game.Start("GamePlay");
        game.Frames(2);
    }

    Game::LevelManager* Level() const { return Game::GameManager::Instance()->levelManager.Get(); }
    Engine::SceneObject* Find(const std::string& path) const { return game.Find(path); }
    bool Active(const std::string& path) const {
        Engine::SceneObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    Engine::Vector2 ScreenOf(const std::string& path) const { return game.ScreenOf(*Find(path)); }
    int Setting(const char* key) { return game.Settings().GetInt(key); }

    // Plays the test level's three steps through the pointer: waits for the apple's hop, drags it into
    // the bowl, taps the switch, taps the spoon; then waits for the win panel.
    void PlayTestLevel() {
        game.Seconds(1);  // the apple's activation hop
        game.Drag(ScreenOf("TestLevel/Play/Step1/Apple"), ScreenOf("TestLevel/Play/Step1/Bowl"), 12);
        game.Seconds(1.5);
        game.Tap(ScreenOf("TestLevel/Play/Step2/Switch"));
        game.Seconds(1.5);
        game.Tap(ScreenOf("TestLevel/Play/Step3/Spoon"));
        game.Seconds(5);
    }

    TestGame game{TestGameOptions{.overlay = TestGame::TestData() / "GameCore"}};
    bool started = false;
};

}  // namespace Testing
