// What the play scene shows first, for every way the player arrives, from the stored flags and the
// splash flag the navigation leaves behind.

#include <gtest/gtest.h>

#include "game/analytics/AnalyticsJournal.h"
#include "game/core/GameConstants.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Game::GameConstants::islevelComplete;
using Game::GameConstants::IsRetry;
using Game::GameConstants::Level;
using Game::GameConstants::VisibleLevel;

TEST(StartDecision, EveryArrivalLoadsWhatTheFlagsSay) {
    struct Case {
        const char* arrival;
        int isRetry, complete;
        bool fromSplash;
        int level, visible;
        const char* wantRoot;  // nullptr: the level selection
        int wantLevel;
    };
    const Case cases[] = {
        {"first entry from the splash", 0, 0, true, 7, 7, nullptr, 7},
        {"Home", 0, 1, true, 7, 7, nullptr, 7},
        {"Next", 0, 1, false, 7, 7, "TestLevelEight", 7},
        {"Skip", 0, 0, false, 7, 7, "TestLevelEight", 7},
        {"Retry after failing", 1, 0, false, 7, 9, "TestLevelEight", 7},
        // The level just won is the one before "Level", which the completion advanced.
        {"Retry on the win screen after an older level", 1, 1, false, 8, 10, "TestLevelEight", 7},
        {"Retry on the win screen of the newest level", 1, 1, false, 2, 2, "TestLevel", 1},
    };
    for (const Case& c : cases) {
        Testing::PlayScene s({{IsRetry, c.isRetry},
                              {islevelComplete, c.complete},
                              {Level, c.level},
                              {VisibleLevel, c.visible}},
                             c.fromSplash);
        if (c.wantRoot) {
            EXPECT_TRUE(s.Active(c.wantRoot)) << c.arrival;
            EXPECT_FALSE(s.Active("Canvas/LevelSelection")) << c.arrival;
        } else {
            EXPECT_EQ(s.Level(), nullptr) << c.arrival;
            EXPECT_TRUE(s.Active("Canvas/LevelSelection")) << c.arrival;
        }
        EXPECT_EQ(s.Setting(Level), c.wantLevel) << c.arrival;
        EXPECT_EQ(s.Setting(islevelComplete), 0) << c.arrival << ": cleared at every start";
    }
}

TEST(StartDecision, RetryOnTheWinScreenReportsTheLevelItReplays) {
    Testing::PlayScene s({{IsRetry, 1}, {islevelComplete, 1}, {Level, 8}, {VisibleLevel, 10}});
    bool found = false;
    for (const Game::AnalyticsEvent& e : Game::AnalyticsJournal::Events())
        if (e.name == "GameData" && e.path == std::vector<std::string>{"Level_7", "Start"}) found = true;
    EXPECT_TRUE(found);
}

TEST(StartDecision, RetryOnTheWinScreenOfTheLastLevelWrapsBackToIt) {
    // After level 25 the counter wrapped to 1; the level just won is 25 (its template 2 is one the
    // overlay cannot load, so the selection shows instead).
    Testing::PlayScene s({{IsRetry, 1}, {islevelComplete, 1}, {Level, 1}, {VisibleLevel, 26}}, false, false,
                         {Testing::TestGame::TestData() / "UnloadableLevel"});
    EXPECT_EQ(s.Setting(Level), 25);
    EXPECT_TRUE(s.Active("Canvas/LevelSelection"));
}

TEST(StartDecision, ARemoteLevelOrderAppliesOnlyForTheSameVersion) {
    using Monetization::Runtime::RemoteConfig::RemoteConfigManager;
    struct Case {
        const char* version;
        std::vector<int> remote;
        int wantFirst, wantLast;
    };
    for (const Case& c :
         {Case{"1.0.9", {8, 2}, 8, 2}, Case{"2.0.0", {8, 2}, 1, 2}, Case{"1.0.9", {8}, 8, 2}}) {
        Testing::ResetGameState();
        Testing::TestGame game{
            Testing::TestGameOptions{.overlay = Testing::TestGame::TestData() / "GameCore"}};
        RemoteConfigManager::Configuration().version = c.version;
        RemoteConfigManager::Configuration().level = c.remote;
        game.Start("GamePlay");
        game.Frames(1);
        const std::vector<int>& order = Game::GameManager::Instance()->LevelName;
        EXPECT_EQ(order.front(), c.wantFirst) << c.version << " " << c.remote.size();
        // A remote list shorter than the table keeps the designed templates for the rest.
        EXPECT_EQ(order.size(), 25u);
        EXPECT_EQ(order.back(), c.wantLast) << c.version << " " << c.remote.size();
    }
}

}  // namespace
