// What a player does around the levels, on the shipped game: win level 1, go Next, let level 2 run
// out of time, decline the extra time, retry, and go Home to the level selection.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/Autoplayer.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/analytics/DataLensEventsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/presentation/LoadingSplash.h"
#include "game/presentation/TimeManager.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace {

TEST(PlayerLoop, WinNextTimeOutRetryHome) {
    Engine::Log::SetStderrEnabled(false);
    Game::LoadingSplash::isFromSplash = false;
    Testing::TempDirectory data;
    {
        Engine::Settings preset(data.Path());
        preset.SetInt(Game::GameConstants::Level, 1);
        preset.SetInt(Game::GameConstants::VisibleLevel, 1);
        preset.Save();
    }
    Platform::HeadlessOptions o;
    o.assetRoots = {Testing::TestGame::SourceDir() / "assets"};
    o.dataDirectory = data.Path();
    Platform::HeadlessFrontEnd game(o);
    ASSERT_TRUE(game.Start());
    auto active = [&](const std::string& path) {
        Engine::SceneObject* x = game.Find(path);
        return x && x->ActiveInHierarchy();
    };
    auto level = [] {
        Game::GameManager* m = Game::GameManager::Instance().Get();
        return m ? m->levelManager.Get() : nullptr;
    };

    // Level 1, through the first-run privacy panel, to the win panel.
    Autoplayer player(game);
    const AutoplayReport won = player.PlayLevel(1);
    ASSERT_TRUE(won.completed) << won.ToJson();
    game.Seconds(3.5);  // the win panel's entrance
    game.Tap(game.ScreenOf(*game.Find("Canvas/WinPanel/NextBtn")));
    game.Frames(2);
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(active("BobaTea")) << "level 2 is the boba tea";

    // Level 2 left alone until its time runs out; the extra time declined.
    const float seconds = static_cast<float>(level()->LevelTimeMint * 60 + level()->LevelTimeSec);
    game.Seconds(seconds + 1);
    ASSERT_TRUE(active("Canvas/ExtraTimeHolder/ExtraTimePanel"));
    game.Seconds(0.5);
    game.Tap(game.ScreenOf(*game.Find("Canvas/ExtraTimeHolder/ExtraTimePanel/NoThanksBtn")));
    EXPECT_TRUE(active("Canvas/LossPanel"));
    EXPECT_EQ(game.GetRuntime().GetSettings().GetInt("Level_2_Stars"), 0);
    game.Seconds(2.5);  // the failure panel's entrance

    // Retry plays level 2 again; Home leads to the level selection.
    Engine::SceneObject* failed = &level()->Owner();
    game.Tap(game.ScreenOf(*game.Find("Canvas/LossPanel/RetryBtn")));
    game.Frames(2);
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(&level()->Owner(), failed);
    EXPECT_TRUE(active("BobaTea")) << "the same level again";
    EXPECT_EQ(game.GetRuntime().GetSettings().GetInt(Game::GameConstants::IsRetry), 1);
    game.Seconds(1);
    game.Tap(game.ScreenOf(*game.Find("Canvas/GamePlayUi/HomeBtn")));
    game.Frames(2);
    EXPECT_EQ(level(), nullptr);
    EXPECT_TRUE(active("Canvas/LevelSelection"));
    EXPECT_TRUE(Game::LoadingSplash::isFromSplash);
    Game::LoadingSplash::isFromSplash = false;
    Engine::Log::SetStderrEnabled(true);
}

// Level 1 played by the autoplay from a first start, its time limit (minutes and seconds) replaced
// through an asset overlay when given; what is left when the win panel has opened.
struct LevelOneRun;
// While set, the run whose frames press "No, thanks" half a second after the extra-time offer shows.
LevelOneRun* decliningRun = nullptr;

struct LevelOneRun {
    explicit LevelOneRun(int limitSeconds = -1, bool declineTheOffer = false) {
        Game::LoadingSplash::isFromSplash = false;
        Game::DataLensEventsManager::ResetCounters();
        if (limitSeconds >= 0) {
            std::ifstream in(Testing::TestGame::SourceDir() / "assets" / "Levels" / "Level1.json");
            std::stringstream text;
            text << in.rdbuf();
            std::string level = text.str();
            for (const auto& [field, value] : {std::pair{"\"LevelTimeMint\": ", limitSeconds / 60},
                                               std::pair{"\"LevelTimeSec\": ", limitSeconds % 60}}) {
                const size_t at = level.find(field);
                const size_t end = level.find(',', at);
                level.replace(at, end - at, field + std::to_string(value));
            }
            std::filesystem::create_directories(overlay.Path() / "Levels");
            std::ofstream(overlay.Path() / "Levels" / "Level1.json") << level;
        }
        Platform::HeadlessOptions o;
        o.assetRoots = {overlay.Path(), Testing::TestGame::SourceDir() / "assets"};
        o.dataDirectory = data.Path();
        game = std::make_unique<Platform::HeadlessFrontEnd>(o);
        started = game->Start();
        if (declineTheOffer) decliningRun = this;
        if (started) report = Autoplayer(*game).PlayLevel(1);
        decliningRun = nullptr;
        timer = game->Find("LevelTimer")->GetComponent<Game::TimeManager>();
    }
    bool Active(const std::string& path) const {
        Engine::SceneObject* x = game->Find(path);
        return x && x->ActiveInHierarchy();
    }

    Testing::TempDirectory data, overlay;
    std::unique_ptr<Platform::HeadlessFrontEnd> game;
    bool started = false;
    AutoplayReport report;
    Game::TimeManager* timer = nullptr;
    int offerFrames = 0;  // frames the extra-time offer has shown, while declining it
    bool declined = false;
};

const bool declineHooked = Engine::FrameHooks::AtFrameStart([] {
    LevelOneRun* run = decliningRun;
    if (!run || !run->game) return;
    const char* const button = "Canvas/ExtraTimeHolder/ExtraTimePanel/NoThanksBtn";
    if (run->declined) {
        if (run->offerFrames++ == 0) run->game->Release();
        return;
    }
    if (!run->Active(button) || ++run->offerFrames < 30) return;
    run->game->Press(run->game->ScreenOf(*run->game->Find(button)));
    run->declined = true;
    run->offerFrames = 0;
});

// The countdown runs out while the last step's sequence is still playing: the extra-time offer opens
// over the kitchen, then the dish is done. The win closes the offer with its dimmed holder, so the win
// panel's buttons take presses.
TEST(PlayerLoop, FinishingLevelOneInItsLastSecondsLeavesAWinPanelThatTakesPresses) {
    Engine::Log::SetStderrEnabled(false);
    // A first run with the designed time tells when the last part is reported: the countdown stops
    // 0.4 s later, at the end of the last transition.
    float reportedAt = 0;
    {
        LevelOneRun measure;
        ASSERT_TRUE(measure.report.completed) << measure.report.ToJson();
        reportedAt = measure.timer->GetInitialTime() - measure.timer->GetRemainingTime() - 0.4f;
    }
    // The time runs out 1 to 2 s before that report, inside the last step's 2.5 s sequence.
    const int limit = static_cast<int>(std::floor(reportedAt - 1));
    LevelOneRun run(limit);
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.report.completed) << run.report.ToJson();
    EXPECT_FLOAT_EQ(run.timer->GetInitialTime(), static_cast<float>(limit));
    EXPECT_EQ(run.timer->GetRemainingTime(), 0) << "the countdown ran out before the level was won";
    EXPECT_FALSE(run.Active("Canvas/ExtraTimeHolder"))
        << "the offer and its dimmed holder closed with the win";
    EXPECT_EQ(run.game->GetRuntime().GetSettings().GetInt("Level_1_Stars"), 3) << "a win, no star spent";
    EXPECT_EQ(Game::DataLensEventsManager::LevelFail, 0) << "no failure reported";

    run.game->Seconds(3.5);  // the win panel's entrance
    ASSERT_TRUE(run.Active("Canvas/WinPanel/NextBtn"));
    run.game->Tap(run.game->ScreenOf(*run.game->Find("Canvas/WinPanel/NextBtn")));
    run.game->Frames(2);
    EXPECT_TRUE(run.Active("BobaTea")) << "Next leads to level 2";
    Game::LoadingSplash::isFromSplash = false;
    Engine::Log::SetStderrEnabled(true);
}

// The countdown runs out while the last step's sequence is still playing and the player declines the
// extra time: the failure panel opens, and the part the sequence reports afterwards wins nothing behind
// it (no stars, no next level, no win panel under the failure panel).
TEST(PlayerLoop, DecliningTheExtraTimeWhileTheLastStepStillPlaysEndsThePlayAsLost) {
    Engine::Log::SetStderrEnabled(false);
    (void)declineHooked;
    float reportedAt = 0;
    {
        LevelOneRun measure;
        ASSERT_TRUE(measure.report.completed) << measure.report.ToJson();
        reportedAt = measure.timer->GetInitialTime() - measure.timer->GetRemainingTime() - 0.4f;
    }
    // Out of time 1 to 2 s before the report; "No, thanks" half a second after the offer shows.
    const int limit = static_cast<int>(std::floor(reportedAt - 1));
    LevelOneRun run(limit, true);
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.declined) << "the offer showed and was declined";
    EXPECT_FALSE(run.report.completed) << run.report.ToJson();
    const Game::LevelManager* level = Game::GameManager::Instance()->levelManager.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsLost());
    EXPECT_FALSE(level->IsWon());
    EXPECT_TRUE(run.Active("Canvas/LossPanel"));
    EXPECT_FALSE(run.Active("Canvas/WinPanel"));
    const Engine::Settings& stored = run.game->GetRuntime().GetSettings();
    EXPECT_EQ(stored.GetInt("Level_1_Stars"), 0);
    EXPECT_EQ(stored.GetInt(Game::GameConstants::Level), 1) << "the next level is not unlocked";
    EXPECT_EQ(Game::DataLensEventsManager::LevelFail, 1);
    Game::LoadingSplash::isFromSplash = false;
    Engine::Log::SetStderrEnabled(true);
}

}  // namespace
