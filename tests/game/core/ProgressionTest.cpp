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

// Level runs from 1 to 25 and then returns to 1, while VisibleLevel keeps counting past 25. In
// these cases VisibleLevel moves only when both counters start equal, that is, when the newest
// level is the one being advanced.
TEST(LevelProgression, LevelIncreaseAdvancesAndWraps) {
    struct Case {
        int level, visible, wantLevel, wantVisible;
    };
    // 25/25 wraps to 1 and shows 26; 3/10 and 24/30 are replays of older levels, so only Level
    // moves; 1/1 is the plain step to 2/2.
    for (auto c : {Case{25, 25, 1, 26}, Case{3, 10, 4, 10}, Case{1, 1, 2, 2}, Case{24, 30, 25, 30}}) {
        Testing::PlayScene s({{Level, c.level}, {VisibleLevel, c.visible}}, true);  // stays on the selection
        Game::ServiceLocator::Services().LevelLoader().LevelIncrease();
        EXPECT_EQ(s.Setting(Level), c.wantLevel) << c.level << "/" << c.visible;
        EXPECT_EQ(s.Setting(VisibleLevel), c.wantVisible) << c.level << "/" << c.visible;
    }
}

// The flags, the splash marker and the advertisement request are all checked before a frame runs,
// because the call writes them at once and the scene changes only on the next frame.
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
        // IsRetry is seeded with 5, which is neither expected value, so a seed left untouched
        // cannot pass for a written 0 or 1.
        Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}, {IsRetry, 5}});
        Game::IGameServices& services = Game::ServiceLocator::Services();
        if (std::string(c.button) == "Retry") services.LevelLoader().Retry();
        if (std::string(c.button) == "Next") services.LevelLoader().LoadNextLevel();
        if (std::string(c.button) == "Home") services.LevelLoader().Home();
        EXPECT_EQ(s.Setting(IsRetry), c.wantRetry) << c.button;
        EXPECT_EQ(Game::LoadingSplash::isFromSplash, c.wantFromSplash) << c.button;
        EXPECT_EQ(Game::AdsControler::Requests().back(), c.wantAd) << c.button;
        EXPECT_EQ(s.Setting(Level), 1) << c.button << " keeps the level";
        // This pointer is only compared after the frame, never dereferenced, since the reload may
        // have destroyed the object it points to.
        Engine::SceneObject* before = s.Find("TestLevel");
        s.game.Frames(1);
        EXPECT_NE(s.Find("TestLevel"), before) << c.button << " reloaded the scene";
        // The marker is a static member and outlives the scene, so the true that Home leaves is
        // cleared before anything else starts.
        Game::LoadingSplash::isFromSplash = false;
    }
}

TEST(LevelProgression, TwoSkipsBeforeTheReloadAdvanceOnce) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
    Game::AnalyticsJournal::Clear();
    auto& loader = Game::ServiceLocator::Services().LevelLoader();
    // No frame runs between the two calls, so the second arrives while the reload is still pending
    // and must change nothing: 1/1 becomes 2/2, not 3/3.
    loader.SkipLevel();
    loader.SkipLevel();
    EXPECT_EQ(s.Setting(Level), 2);
    EXPECT_EQ(s.Setting(VisibleLevel), 2);
    EXPECT_EQ(s.Setting(IsRetry), 0);
    int skips = 0;
    // The path must be exactly the one element "Skip"; other GameData events, such as a level's
    // start, have longer paths and are not counted.
    for (const auto& e : Game::AnalyticsJournal::Events())
        if (e.name == "GameData" && e.path == std::vector<std::string>{"Skip"}) ++skips;
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(Game::DataLensEventsManager::LevelSkip, 1);
}

TEST(LevelProgression, TheSelectionSetsTheLevelBeforeLoadingIt) {
    // The stored level is 1 and the tapped card is 7, so a selection that loaded before storing
    // its choice would show the wrong template.
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 9}}, true);
    // Card 7 is below the list's view at first: the player scrolls it into view.
    s.game.Seconds(2);
    s.game.Drag({360, 300}, {360, 800}, 40);
    s.game.Seconds(4);
    // Cleared just before the tap, so that index 1 below counts from the tap and not from the
    // scene's start.
    Game::AnalyticsJournal::Clear();
    s.game.Tap(s.ScreenOf("Canvas/LevelSelection/Viewport/Content/Card7"));
    EXPECT_EQ(s.Setting(Level), 7);
    EXPECT_TRUE(s.Active("TestLevelEight")) << "level 7 plays template 8";
    EXPECT_FALSE(s.Active("Canvas/LevelSelection"));
    // An ASSERT, because the next check indexes the second event and must not run on a shorter
    // list.
    ASSERT_GE(Game::AnalyticsJournal::Events().size(), 2u);
    EXPECT_EQ(Game::AnalyticsJournal::Events()[1].parameters[1].second, "7")
        << "level_started reports level 7";
}

// Two separate values are followed here: the stars of the current play, which start at 3 and drop
// by one per reward, and the stored record, which neither rewards nor a failure touch.
TEST(LevelProgression, ExtraTimeCostsAStarOfThePlayAndAFailedPlayStoresNothing) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}, {"Level_1_Stars", 3}});
    auto* timer = s.Find("LevelTimer")->GetComponent<Game::TimeManager>();
    timer->OnRewardButtonPressed();
    timer->OnRewardButtonPressed();
    EXPECT_EQ(Game::ServiceLocator::Services().StarsSystem().CurrentStars(), 1) << "two rewards";
    EXPECT_EQ(s.Setting("Level_1_Stars"), 3) << "the earlier win's record stays";
    // The countdown has not begun yet, so the sum is exact: 60 s for the level plus two rewards of
    // 60 s make 180.
    EXPECT_FLOAT_EQ(timer->GetRemainingTime(), 60 + 120);
    timer->LevelFail();
    EXPECT_EQ(Game::ServiceLocator::Services().StarsSystem().CurrentStars(), 0) << "the play earns none";
    EXPECT_EQ(s.Setting("Level_1_Stars"), 3) << "a failed play never lowers the record";
}

// Level 1 played again from the level selection, by the pointer: the stored stars are the best win.
TEST(LevelProgression, TheStoredStarsOfALevelNeverGoDown) {
    struct Case {
        const char* name;
        int storedBefore;
        int rewards;  // extra-time rewards taken during the play
        bool win;     // played to the win panel, or left to run out of time and the offer declined
        int wantStored;
    };
    // The wanted value is the larger of the stored stars and those earned. A win earns 3 less the
    // rewards taken and a failure earns 0, so 3 stored and a win with one reward gives max(3, 2) =
    // 3.
    for (const Case& c : {Case{"replay failed after a three-star win", 3, 0, false, 3},
                          Case{"replay won with two stars after a three-star win", 3, 1, true, 3},
                          Case{"replay won with three stars after a one-star win", 1, 0, true, 3},
                          Case{"first play, extra time taken, then failed", 0, 1, false, 0},
                          Case{"first play won with two stars", 0, 1, true, 2}}) {
        // The stored level is 2 while card 1 is played, so the result must be filed under the
        // level chosen on the selection.
        Testing::PlayScene s({{Level, 2}, {VisibleLevel, 2}, {"Level_1_Stars", c.storedBefore}}, true);
        s.game.Settings().Save();  // the earlier result is on disk
        const std::string card = "Canvas/LevelSelection/Viewport/Content/Card1";
        s.game.Tap(s.ScreenOf(card));
        s.game.Frames(2);
        ASSERT_TRUE(s.Active("TestLevel")) << c.name;
        auto* timer = s.Find("LevelTimer")->GetComponent<Game::TimeManager>();
        for (int i = 0; i < c.rewards; ++i)
            timer->OnRewardButtonPressed();
        if (c.win) {
            s.PlayTestLevel();
            for (int i = 0; i < 1000 && !s.Active("Canvas/WinPanel"); ++i)
                s.game.Frames(1);
            ASSERT_TRUE(s.Active("Canvas/WinPanel")) << c.name;
            s.game.Seconds(3.5);  // the entrance: the stars of this play
            // The panel shows this play's stars, not the record: with 3 stored and one reward
            // taken, the third star stays hidden.
            EXPECT_EQ(s.Active("Canvas/WinPanel/Stars/Star3"), c.rewards == 0) << c.name;
            s.game.Tap(s.ScreenOf("Canvas/WinPanel/HomeBtn"));
        } else {
            // One second more than the time available, to cover the short delay before the
            // countdown starts: 61 s with no reward, 121 s with one.
            s.game.Seconds(61 + 60 * c.rewards);
            s.game.Seconds(0.5);  // the offer's pop-in
            s.game.Tap(s.ScreenOf("Canvas/ExtraTimeHolder/ExtraTimePanel/NoThanksBtn"));
            s.game.Seconds(2.5);  // the failure panel's entrance
            s.game.Tap(s.ScreenOf("Canvas/LossPanel/HomeBtn"));
        }
        s.game.Frames(3);
        EXPECT_EQ(s.Setting("Level_1_Stars"), c.wantStored) << c.name;
        EXPECT_TRUE(s.game.Settings().WaitForWrites()) << c.name;  // the save is on disk within 100 ms
        // A second Settings object on the same directory reads what was written, not the values
        // the running game holds in memory. The wait above has to come first.
        EXPECT_EQ(Engine::Settings(s.game.DataDirectory()).GetInt("Level_1_Stars"), c.wantStored)
            << c.name << ": on disk";
        ASSERT_TRUE(s.Active("Canvas/LevelSelection")) << c.name << ": Home leads to the selection";
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(s.Active(card + "/Stars/Star" + std::to_string(star)), star <= c.wantStored)
                << c.name << ": the card's star " << star;
    }
}

}  // namespace
