// The pause of a level: the pause button and the background open it (time scale 0, audio paused, the
// level's timer stopped); the layer's own freezes and releases during the pause (an interstitial, the
// no-internet panel) leave the pause in place; Resume and Home give back what was before.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "game/presentation/TimeManager.h"
#include "monetization/Internet/InternetPanelManager.h"
#include "monetization/Services/Ads.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Monetization::Runtime::MonetizationServices;

struct Paused {
    Testing::PlayScene s{{}, false, true};
    Paused() { s.game.Seconds(1); }
    float TimeLeft() { return s.Find("LevelTimer")->GetComponent<Game::TimeManager>()->totalTime; }
    bool PanelShown() { return s.Active("Canvas/PauseHolder"); }
    void Press(const char* button) {
        s.game.Tap(s.ScreenOf(std::string("Canvas/PauseHolder/PausePanel/") + button));
        s.game.Frames(1);
    }
    void SetOnline(bool online) {
        s.game.Device().reachability = online ? Engine::NetworkReachability::ReachableViaLocalArea
                                              : Engine::NetworkReachability::NotReachable;
    }
    // Expects the level held still: time scale 0, audio paused, the timer not counting.
    void ExpectHeld(const std::string& when) {
        EXPECT_TRUE(PanelShown()) << when;
        EXPECT_EQ(Engine::Time::TimeScale(), 0) << when;
        EXPECT_TRUE(Engine::AudioSystem::IsPaused()) << when;
        const float left = TimeLeft();
        s.game.RealSeconds(0.5);
        EXPECT_EQ(TimeLeft(), left) << when << ": the level's timer counted on";
    }
    void ExpectRunning(const std::string& when) {
        EXPECT_FALSE(PanelShown()) << when;
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << when;
        EXPECT_FALSE(Engine::AudioSystem::IsPaused()) << when;
        const float left = TimeLeft();
        s.game.Seconds(0.5);
        EXPECT_LT(TimeLeft(), left) << when << ": the level's timer stands still";
    }
};

TEST(LevelPause, ThePauseButtonAndTheBackgroundHoldTheLevelUntilResume) {
    struct Case {
        const char* name;
        std::function<void(Paused&)> open;
    };
    const Case cases[] = {
        {"the pause button",
         [](Paused& p) {
             p.s.game.Tap(p.s.ScreenOf("Canvas/GamePlayUi/PauseBtn"));
             p.s.game.Frames(1);
         }},
        {"the background",
         [](Paused& p) {
             p.s.game.GetRuntime().SetPaused(true);
             p.s.game.Frames(3);
             p.s.game.GetRuntime().SetPaused(false);
             p.s.game.Frames(1);
         }},
    };
    for (const Case& c : cases) {
        Paused p;
        ASSERT_TRUE(p.s.Active("Canvas/GamePlayUi")) << c.name;
        p.ExpectRunning(std::string(c.name) + ", before");
        c.open(p);
        p.ExpectHeld(c.name);
        p.Press("ResumeBtn");
        p.ExpectRunning(std::string(c.name) + ", resumed");
    }
}

TEST(LevelPause, AnInterstitialAndTheNoInternetPanelDuringThePauseLeaveItInPlace) {
    Paused p;
    p.s.game.Seconds(2);  // past the interstitial's pacing, which counts game time
    p.s.game.Tap(p.s.ScreenOf("Canvas/GamePlayUi/PauseBtn"));
    p.s.game.Frames(1);
    p.ExpectHeld("paused");

    MonetizationServices::Ads::ShowInterstitial("Test");
    ASSERT_TRUE(p.s.WatchAd()) << "the interstitial showed and closed";
    p.s.game.Frames(1);
    p.ExpectHeld("after the interstitial");

    p.SetOnline(false);
    for (int frame = 0; frame < 300 && !Monetization::Runtime::Internet::InternetPanelManager::Panel();
         ++frame)
        p.s.game.Frames(1);
    ASSERT_NE(Monetization::Runtime::Internet::InternetPanelManager::Panel(), nullptr)
        << "the no-internet panel";
    p.SetOnline(true);
    for (int frame = 0; frame < 300 && Monetization::Runtime::Internet::InternetPanelManager::Panel();
         ++frame)
        p.s.game.Frames(1);
    ASSERT_EQ(Monetization::Runtime::Internet::InternetPanelManager::Panel(), nullptr) << "closed again";
    p.s.game.Frames(1);
    p.ExpectHeld("after the no-internet panel set time scale 1 and resumed the audio");

    p.Press("ResumeBtn");
    p.ExpectRunning("resumed");
}

// The game goes to the background while an interstitial covers the level: it comes back paused, and once
// the advertisement is closed Resume gives the level its time and sound back (not the advertisement's
// freeze that was on when the pause began).
TEST(LevelPause, ABackgroundUnderAnAdvertisementResumesToARunningLevel) {
    Paused p;
    p.s.game.Seconds(2);  // past the interstitial's pacing
    MonetizationServices::Ads::ShowInterstitial("Test");
    p.s.game.Frames(2);
    ASSERT_NE(p.s.FullScreenAd(), nullptr);
    ASSERT_EQ(Engine::Time::TimeScale(), 0) << "the advertisement's freeze";
    p.s.game.GetRuntime().SetPaused(true);
    p.s.game.Frames(3);
    p.s.game.GetRuntime().SetPaused(false);
    p.s.game.Frames(1);
    ASSERT_TRUE(p.s.WatchAd());
    p.s.game.Frames(1);
    p.ExpectHeld("back from the background, the advertisement closed");
    p.Press("ResumeBtn");
    p.ExpectRunning("resumed");
}

TEST(LevelPause, HomeFromThePauseLeavesTheLevelWithTimeRunning) {
    Paused p;
    p.s.game.Tap(p.s.ScreenOf("Canvas/GamePlayUi/PauseBtn"));
    p.s.game.Frames(1);
    p.Press("HomeBtn");
    p.s.WatchAd();  // the Home interstitial, when its pacing allows
    p.s.game.Seconds(1);
    EXPECT_FALSE(p.s.Active("Canvas/GamePlayUi")) << "the level is left";
    EXPECT_FALSE(p.PanelShown());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Engine::AudioSystem::IsPaused());
}

}  // namespace
