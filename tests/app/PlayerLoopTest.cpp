// What a player does around the levels, on the shipped game: win level 1, go Next, let level 2 run
// out of time, decline the extra time, retry, and go Home to the level selection.

#include <gtest/gtest.h>

#include "app/Autoplayer.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/presentation/LoadingSplash.h"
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

}  // namespace
