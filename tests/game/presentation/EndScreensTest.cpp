// The level timer's end and the two end panels: the extra-time offer declined (no stars, the failure
// panel) or taken (a star less, a minute more, the countdown going again when the dialog closes), and
// the win panel's stars appearing one by one.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/TimeManager.h"
#include "game/services/IStarsSystem.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;

// A scene already past its time-out, so each test using it begins with the extra-time offer open
// and an earlier record of 2 stars. That record differs from the 3 stars a play starts with, which
// keeps the two values apart.
struct TimedOut : Testing::PlayScene {
    explicit TimedOut(bool withAds = false)
        : Testing::PlayScene(
              {{Game::GameConstants::Level, 1}, {Game::GameConstants::VisibleLevel, 1}, {"Level_1_Stars", 2}},
              false, withAds) {
        timer = Find("LevelTimer")->GetComponent<Game::TimeManager>();
        // The countdown starts about 0.4 s after the level, so it ends near 60.4 s and 61 s is
        // safely beyond it.
        game.Seconds(61);  // the test level has a minute
    }
    // Borrowed from the scene, which owns the component; it must not be used once the level has
    // been reloaded.
    Game::TimeManager* timer;
};

TEST(LevelTimer, TheCountdownShowsMinutesAndSecondsAndEndsAtZero) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
    // A reference to the live text, so each check below reads what the label shows at that moment.
    auto& label = s.Find("Canvas/GamePlayUi/Timer/Text")->GetComponent<Engine::UiText>()->text;
    EXPECT_EQ(label, "01:00") << "the level's time at once";
    // After 30 s about 30.4 s remain, and the label shows 00:30: the fraction is not rounded up.
    s.game.Seconds(30);  // the countdown starts 0.4 s after the level
    EXPECT_EQ(label, "00:30");
    s.game.Seconds(31);
    EXPECT_EQ(label, "00:00") << "never negative";
    EXPECT_FALSE(s.Find("LevelTimer")->GetComponent<Game::TimeManager>()->isRunning);
}

TEST(LevelTimer, DecliningTheOfferFailsTheLevelWithNoStars) {
    TimedOut s;
    ASSERT_TRUE(s.Active("Canvas/ExtraTimeHolder/ExtraTimePanel")) << "the offer opens at time-out";
    const auto played = s.game.Audio().PlayedClips();
    EXPECT_NE(std::find(played.begin(), played.end(), "Sounds/Fail"), played.end())
        << "the fail sound at time-out";
    // The button's screen position is looked up only after the pop-in, when the panel has stopped
    // moving.
    s.game.Seconds(0.5);  // the pop-in
    s.game.Tap(s.ScreenOf("Canvas/ExtraTimeHolder/ExtraTimePanel/NoThanksBtn"));
    EXPECT_TRUE(s.Active("Canvas/LossPanel"));
    EXPECT_FALSE(s.Active("Canvas/ExtraTimeHolder"));
    EXPECT_EQ(Game::ServiceLocator::Services().StarsSystem().CurrentStars(), 0) << "the play earns no stars";
    EXPECT_EQ(s.Setting("Level_1_Stars"), 2) << "the earlier win's 2 stay";
    EXPECT_EQ(Game::DataLensEventsManager::LevelFail, 1);
    // This wait and the next one bracket the moment the stars appear: still hidden at 0.99 s,
    // shown by 1.02 s.
    s.game.Seconds(0.99);
    EXPECT_FALSE(s.Active("Canvas/LossPanel/Stars"));
    s.game.Seconds(0.03);
    EXPECT_TRUE(s.Active("Canvas/LossPanel/Stars")) << "shown at 1.0 s";
    s.game.Seconds(1.0);
    EXPECT_FLOAT_EQ(s.Find("Canvas/LossPanel/Stars/FeedMe")->GetComponent<Engine::UiImage>()->fillAmount, 1);
}

TEST(LevelTimer, TakingExtraTimeCostsAStarAndTheDialogRestartsTheCountdown) {
    // Advertisements are switched on here because the button grants the time only through a
    // watched one.
    TimedOut s(true);
    s.game.Seconds(0.5);
    s.game.Tap(s.ScreenOf("Canvas/ExtraTimeHolder/ExtraTimePanel/ExtraTimeBtn"));
    ASSERT_TRUE(s.WatchAd()) << "the extra time is a rewarded advertisement's reward";
    // The time had reached zero, so the reward leaves one minute; the tolerance allows for the
    // frames that have counted down since.
    EXPECT_NEAR(s.timer->GetRemainingTime(), 60, 0.25f) << "a minute, counting again from the reward";
    EXPECT_EQ(Game::ServiceLocator::Services().StarsSystem().CurrentStars(), 2) << "3 less one";
    EXPECT_EQ(s.Setting("Level_1_Stars"), 2) << "the stored record is the earlier win's";
    EXPECT_TRUE(s.timer->isRunning) << "closing the dialog starts the countdown";
    s.game.Seconds(0.5);
    EXPECT_FALSE(s.Active("Canvas/ExtraTimeHolder")) << "the dialog has popped out";
    EXPECT_LT(s.timer->GetRemainingTime(), 60);
}

// The test level's first two steps, by the pointer; the spoon of the last step is left.
void PlayTheFirstTwoSteps(Testing::PlayScene& s) {
    // Each pause lets the running animation finish, so that the next object accepts the pointer
    // and is at its final place when its position is read.
    s.game.Seconds(1);  // the apple's activation hop
    s.game.Drag(s.ScreenOf("TestLevel/Play/Step1/Apple"), s.ScreenOf("TestLevel/Play/Step1/Bowl"), 12);
    s.game.Seconds(1.5);
    s.game.Tap(s.ScreenOf("TestLevel/Play/Step2/Switch"));
    s.game.Seconds(1.5);
}

// The last part is reported 0.2 s before the countdown ends, so it runs out during the 0.4 s before the
// level-complete tick: the level is already won, and nothing is offered.
TEST(LevelTimer, ATimeOutAfterTheLastPartIsReportedOffersNothing) {
    // Measured in a first run instead of being written as a constant, so the test still hits its
    // narrow window if the last step's animation changes length.
    double sequence = 0;  // from the spoon's tap to the level being won
    {
        // The inner scope destroys this measuring scene before the second one is built.
        Testing::PlayScene m({{Level, 1}, {VisibleLevel, 1}});
        PlayTheFirstTwoSteps(m);
        const double tapped = Engine::Time::TimeSinceStart();
        m.game.Tap(m.ScreenOf("TestLevel/Play/Step3/Spoon"));
        for (int i = 0; i < 1000 && !m.Level()->IsWon(); ++i)
            m.game.Frames(1);
        ASSERT_TRUE(m.Level()->IsWon());
        sequence = Engine::Time::TimeSinceStart() - tapped;
    }
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
    auto* timer = s.Find("LevelTimer")->GetComponent<Game::TimeManager>();
    PlayTheFirstTwoSteps(s);
    // Stops with just under sequence + 0.2 s on the clock. The tap then uses up the sequence, and
    // the level is won with a little less than 0.2 s left.
    while (timer->GetRemainingTime() > sequence + 0.2)
        s.game.Frames(1);
    s.game.Tap(s.ScreenOf("TestLevel/Play/Step3/Spoon"));
    for (int i = 0; i < 1000 && !s.Level()->IsWon(); ++i)
        s.game.Frames(1);
    ASSERT_TRUE(s.Level()->IsWon());
    EXPECT_GT(timer->GetRemainingTime(), 0.1f) << "won with a little time left";
    s.game.Audio().ClearRecords();
    bool offered = false;
    // 30 frames of 0.01 s are longer than the 0.2 s left but shorter than the 0.4 s before the
    // tick, so the countdown reaches zero while the level is won but not yet completed.
    for (int frame = 0; frame < 30; ++frame) {  // 0.3 s
        s.game.Frames(1);
        offered = offered || s.Active("Canvas/ExtraTimeHolder");
    }
    ASSERT_EQ(timer->GetRemainingTime(), 0) << "the countdown ran out before the tick";
    EXPECT_FALSE(s.Level()->IsCompleted()) << "still in the last transition";
    // Goes on to 0.8 s after the win, past the tick, so an offer that came late would be seen too.
    // The flag keeps any sighting, even if the offer closed again.
    for (int frame = 0; frame < 50; ++frame) {
        s.game.Frames(1);
        offered = offered || s.Active("Canvas/ExtraTimeHolder");
    }
    EXPECT_FALSE(offered) << "no extra-time offer for a won level";
    const auto played = s.game.Audio().PlayedClips();
    EXPECT_EQ(std::find(played.begin(), played.end(), "Sounds/Fail"), played.end()) << "no fail sound";
    for (int i = 0; i < 1000 && !s.Active("Canvas/WinPanel"); ++i)
        s.game.Frames(1);
    ASSERT_TRUE(s.Active("Canvas/WinPanel"));
    s.game.Seconds(3.5);
    s.game.Tap(s.ScreenOf("Canvas/WinPanel/NextBtn"));
    s.game.Frames(2);
    EXPECT_TRUE(s.Active("TestLevelFive")) << "Next takes the press: level 2 plays template 5";
}

// Four rewards would take 3 stars to -1; the count stops at 1. Only a failure brings it to 0.
TEST(LevelTimer, ExtraTimeNeverTakesTheStarsBelowOne) {
    TimedOut s;
    for (int i = 0; i < 4; ++i)
        s.timer->OnRewardButtonPressed();
    EXPECT_EQ(Game::ServiceLocator::Services().StarsSystem().CurrentStars(), 1);
    EXPECT_EQ(s.Setting("Level_1_Stars"), 2) << "the stored record never goes down";
}

// Stars shown are 3 less the rewards taken. The times count from the frame the win panel becomes
// active, so the panel is polled one frame at a time.
TEST(WinPanel, TheStarsComeOneByOneThenTheButtons) {
    struct Case {
        int rewardsTaken;
        std::vector<bool> wantStars;
    };
    for (const Case& c :
         {Case{0, {true, true, true}}, Case{1, {true, true, false}}, Case{2, {true, false, false}}}) {
        Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
        for (int i = 0; i < c.rewardsTaken; ++i)
            s.Find("LevelTimer")->GetComponent<Game::TimeManager>()->OnRewardButtonPressed();
        s.game.Seconds(1);
        s.game.Drag(s.ScreenOf("TestLevel/Play/Step1/Apple"), s.ScreenOf("TestLevel/Play/Step1/Bowl"), 12);
        s.game.Seconds(1.5);
        s.game.Tap(s.ScreenOf("TestLevel/Play/Step2/Switch"));
        s.game.Seconds(1.5);
        s.game.Tap(s.ScreenOf("TestLevel/Play/Step3/Spoon"));
        // Wait for the win panel, then follow its entrance on the 0.01 s grid.
        for (int i = 0; i < 1000 && !s.Active("Canvas/WinPanel"); ++i)
            s.game.Frames(1);
        ASSERT_TRUE(s.Active("Canvas/WinPanel")) << c.rewardsTaken;
        const std::string stars = "Canvas/WinPanel/Stars/Star";
        // The checks fall 0.01 s after each star is due: 1.21, 1.71 and 2.21 s.
        s.game.Seconds(1.21);
        EXPECT_TRUE(s.Active(stars + "1")) << c.rewardsTaken << ": the first star at 1.2 s";
        EXPECT_FALSE(s.Active(stars + "2")) << c.rewardsTaken;
        s.game.Seconds(0.5);
        EXPECT_EQ(s.Active(stars + "2"), c.wantStars[1]) << c.rewardsTaken << ": the second at 1.7 s";
        s.game.Seconds(0.5);
        EXPECT_EQ(s.Active(stars + "3"), c.wantStars[2]) << c.rewardsTaken << ": the third at 2.2 s";
        // Sampled at 2.21 s, while the button is still to the right of its resting place at -150;
        // by 3.31 s it must have arrived.
        const float homeX = s.Find("Canvas/WinPanel/HomeBtn")->GetTransform().LocalPosition().x;
        s.game.Seconds(1.1);
        EXPECT_FLOAT_EQ(s.Find("Canvas/WinPanel/HomeBtn")->GetTransform().LocalPosition().x, -150)
            << c.rewardsTaken;
        EXPECT_GT(homeX, -150) << c.rewardsTaken << ": the buttons come last";
    }
}

}  // namespace
