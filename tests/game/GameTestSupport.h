#pragma once
// The play scene with the small test level, ready for a test: process-wide game state reset (the
// splash flag, analytics counters and journal, ad requests, remote settings), stored settings preset
// as a tester would, and helpers that play the level through the pointer.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/settings/Settings.h"
#include "game/ads/AdsControler.h"
#include "game/analytics/AnalyticsJournal.h"
#include "game/analytics/DataLensEventsManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/presentation/LoadingSplash.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "platform/sdk/core/AdPresenter.h"
#include "tests/support/TestGame.h"

namespace Testing {

inline void ResetGameState() {
    Game::LoadingSplash::isFromSplash = false;
    Game::AnalyticsJournal::Clear();
    Game::DataLensEventsManager::ResetCounters();
    Game::AdsControler::ClearRequests();
    Monetization::Runtime::RemoteConfig::RemoteConfigManager::Dispose();
}

// The full-screen advertisement on top of the game's overlay, or null.
inline const Platform::OverlaySurfaces::Panel* FullScreenAd(TestGame& game) {
    Platform::OverlaySurfaces& overlay = Platform::OverlaySurfaces::Of(game.GetRuntime());
    for (size_t i = overlay.Panels().size(); i-- > 0;)
        if (overlay.Panels()[i].content.kind == Platform::PanelKind::FullScreen) return &overlay.Panels()[i];
    return nullptr;
}

// Waits (at most 5 s) for a full-screen advertisement; then closes it at once, or after watching its
// countdown to the end. False when none came.
inline bool WatchAd(TestGame& game, bool toTheEnd = true) {
    for (int frame = 0; frame < 500 && !FullScreenAd(game); ++frame)
        game.Frames(1);
    if (!FullScreenAd(game)) return false;
    while (toTheEnd && FullScreenAd(game) && FullScreenAd(game)->countdownMicros > 0)
        game.Frames(1);
    const bool closed =
        Platform::OverlaySurfaces::Of(game.GetRuntime()).PressButton(Platform::Sdk::AdPresenter::CloseLabel);
    game.Seconds(0.2);  // the closing callbacks come through the dispatcher
    return closed;
}

class PlayScene {
public:
    // Settings are written before the scene starts, like `cooking-game prefs set` would. With `withAds`
    // the monetization layer starts too, as on a later launch in its first session (the privacy policy
    // accepted, so no panel; no app-open advertisement on load), its ads paced 2 s apart.
    // `moreOverlays` are laid over the test data (tests/data/UnloadableLevel: a level that cannot load).
    // `screen` is the screen's size in pixels (another phone shape than the 720 x 1280 design).
    explicit PlayScene(std::vector<std::pair<std::string, int>> settings = {}, bool fromSplash = false,
                       bool withAds = false, std::vector<std::filesystem::path> moreOverlays = {},
                       Engine::Vector2 screen = {720, 1280})
        : game(Options(withAds, std::move(moreOverlays), screen)) {
        ResetGameState();
        Game::LoadingSplash::isFromSplash = fromSplash;
        if (withAds) {
            game.Settings().SetInt("ZelPrefs_PrivacyPolicy", 1);
            game.Settings().SetInt("ZelPrefs_SessionCount", 0);
        }
        for (const auto& [key, value] : settings)
            game.Settings().SetInt(key, value);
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

    Platform::OverlaySurfaces& Overlay() { return Platform::OverlaySurfaces::Of(game.GetRuntime()); }
    const Platform::OverlaySurfaces::Panel* FullScreenAd() { return Testing::FullScreenAd(game); }
    bool WatchAd(bool toTheEnd = true) { return Testing::WatchAd(game, toTheEnd); }

    TestGame game;
    bool started = false;

private:
    static TestGameOptions Options(bool withAds, std::vector<std::filesystem::path> moreOverlays,
                                   Engine::Vector2 screen) {
        TestGameOptions o;
        o.screenWidth = static_cast<int>(screen.x);
        o.screenHeight = static_cast<int>(screen.y);
        o.overlay = TestGame::TestData() / "GameCore";
        o.moreOverlays = std::move(moreOverlays);
        if (withAds) o.moreOverlays.push_back(TestGame::TestData() / "AdsInPlay");
        return o;
    }
};

}  // namespace Testing
