// The level counters, the stars, and the navigation flags each choice leaves for the next start.

#include <gtest/gtest.h>

#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/TimeManager.h"
#include "game/services/ILevelServices.h"
#include "game/services/IStarsSystem.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;

TEST(LevelProgression, LevelIncreaseAdvancesAndWraps) {
    struct Case {
        int level, visible, wantLevel, wantVisible;
    };
    for (auto c : {Case{25, 25, 1, 26}, Case{3, 10, 4, 10}, Case{1, 1, 2, 2}, Case{24, 30, 25, 30}}) {
        Testing::PlayScene s({{Level, c.level}, {VisibleLevel, c.visible}}, true);  // stays on the selection
        Game::ServiceLocator::Services().LevelLoader().LevelIncrease();
        EXPECT_EQ(s.Setting(Level), c.wantLevel) << c.level << "/" << c.visible;
        EXPECT_EQ(s.Setting(VisibleLevel), c.wantVisible) << c.level << "/" << c.visible;
    }
}

TEST(LevelProgression, NavigationSetsTheFlagsAndReloadsOnce) {
    struct Case {
        const char* button;
        int wantRetry;
        bool wantFromSplash;
        const char* wantAd;
    };
    for (auto c :
         {Case{"Retry", 1, false, "interstitial Retry"}, Case{"Next", 0, false, "interstitial LevelComplete"},
          Case{"Home", 0, true, "interstitial Home"}}) {
        Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}, {IsRetry, 5}});
        Game::IGameServices& services = Game::ServiceLocator::Services();
        if (std::string(c.button) == "Retry") services.LevelLoader().Retry();
        if (std::string(c.button) == "Next") services.LevelLoader().LoadNextLevel();
        if (std::string(c.button) == "Home") services.LevelLoader().Home();
        EXPECT_EQ(s.Setting(IsRetry), c.wantRetry) << c.button;
        EXPECT_EQ(Game::LoadingSplash::isFromSplash, c.wantFromSplash) << c.button;
        EXPECT_EQ(Game::AdsControler::Requests().back(), c.wantAd) << c.button;
        EXPECT_EQ(s.Setting(Level), 1) << c.button << " keeps the level";
        Engine::SceneObject* before = s.Find("TestLevel");
        s.game.Frames(1);
        EXPECT_NE(s.Find("TestLevel"), before) << c.button << " reloaded the scene";
        Game::LoadingSplash::isFromSplash = false;
    }
}

TEST(LevelProgression, TwoSkipsBeforeTheReloadAdvanceOnce) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
    Game::AnalyticsJournal::Clear();
    auto& loader = Game::ServiceLocator::Services().LevelLoader();
    loader.SkipLevel();
    loader.SkipLevel();
    EXPECT_EQ(s.Setting(Level), 2);
    EXPECT_EQ(s.Setting(VisibleLevel), 2);
    EXPECT_EQ(s.Setting(IsRetry), 0);
    int skips = 0;
    for (const auto& e : Game::AnalyticsJournal::Events())
        if (e.name == "GameData" && e.path == std::vector<std::string>{"Skip"}) ++skips;
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(Game::DataLensEventsManager::LevelSkip, 1);
}

TEST(LevelProgression, TheSelectionSetsTheLevelBeforeLoadingIt) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 9}}, true);
    Game::AnalyticsJournal::Clear();
    s.game.Tap(s.ScreenOf("Canvas/LevelSelection/Viewport/Content/Card7"));
    EXPECT_EQ(s.Setting(Level), 7);
    EXPECT_TRUE(s.Active("TestLevelEight")) << "level 7 plays template 8";
    EXPECT_FALSE(s.Active("Canvas/LevelSelection"));
    ASSERT_GE(Game::AnalyticsJournal::Events().size(), 2u);
    EXPECT_EQ(Game::AnalyticsJournal::Events()[1].parameters[1].second, "7")
        << "level_started reports level 7";
}

TEST(LevelProgression, ExtraTimeCostsAStarAndFailingStoresNone) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}, {"Level_1_Stars", 3}});
    auto* timer = s.Find("LevelTimer")->GetComponent<Game::TimeManager>();
    timer->OnRewardButtonPressed();
    timer->OnRewardButtonPressed();
    EXPECT_EQ(s.Setting("Level_1_Stars"), 1) << "two rewards: stored at once";
    EXPECT_FLOAT_EQ(timer->GetRemainingTime(), 60 + 120);
    timer->LevelFail();
    EXPECT_EQ(s.Setting("Level_1_Stars"), 0) << "a failed level stores 0 over the earlier result";
    Engine::Settings reread(s.game.DataDirectory());
    EXPECT_EQ(reread.GetInt("Level_1_Stars"), 0) << "flushed";
}

}  // namespace
