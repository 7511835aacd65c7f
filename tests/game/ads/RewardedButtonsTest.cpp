// The game's advertisements with the monetization layer running: the rewarded advertisements in front
// of the extra-time and skip buttons (the button's own action only after the reward, a toast and no
// request without a connection, nothing touched when the reward comes after the scene has gone), and
// every interstitial placement the game sends reaching the advertising network.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/settings/Settings.h"
#include "engine/ui/UiButton.h"
#include "game/ads/DestroyableRewardedAdCaller_CB.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/TimeManager.h"
#include "game/services/ILevelServices.h"
#include "game/services/IStarsSystem.h"
#include "platform/sdk/SimulatedSdks.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;

constexpr const char* ExtraTime = "Canvas/ExtraTimeHolder/ExtraTimePanel/ExtraTimeBtn";
constexpr const char* Skip = "Canvas/LossPanel/SkipBtn";

// The test level played with the ads running, left to run out of time: the extra-time offer is open.
struct TimedOutWithAds : Testing::PlayScene {
    TimedOutWithAds()
        : Testing::PlayScene({{Game::GameConstants::Level, 1}, {VisibleLevel, 1}}, false, true) {
        timer = Find("LevelTimer")->GetComponent<Game::TimeManager>();
        game.Seconds(61);
        game.Seconds(0.5);  // the offer's pop-in
    }
    int Stars() { return Game::ServiceLocator::Services().StarsSystem().CurrentStars(); }
    size_t MaxCalls(const std::string& part) {
        const std::vector<std::string> calls =
            Platform::Sdk::SimulatedSdks::Instance().appLovinMax.calls.Entries();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.find(part) != std::string::npos;
        }));
    }
    Game::TimeManager* timer;
};

TEST(RewardedButtons, ExtraTimeComesOnlyWithTheReward) {
    TimedOutWithAds s;
    ASSERT_TRUE(s.Active(ExtraTime)) << "the offer opens at time-out";
    EXPECT_FALSE(s.Find(ExtraTime)->GetComponent<Engine::UiButton>()->interactable)
        << "the button itself takes no presses while the rewarded caller is in front of it";

    s.game.Tap(s.ScreenOf(ExtraTime));
    ASSERT_TRUE(s.WatchAd(false)) << "a rewarded advertisement, closed before its end";
    EXPECT_EQ(s.Stars(), 3) << "no reward, no star spent";
    EXPECT_NEAR(s.timer->GetRemainingTime(), 0, 0.01f) << "no time added";
    EXPECT_TRUE(s.Active(std::string(ExtraTime) + "/RewardedCaller")) << "the caller stays for another try";

    s.game.Tap(s.ScreenOf(ExtraTime));
    ASSERT_TRUE(s.WatchAd(true)) << "watched to the end this time";
    EXPECT_EQ(s.Stars(), 2) << "the extra time costs a star";
    EXPECT_NEAR(s.timer->GetRemainingTime(), 60, 0.3f) << "a minute more, counting again";
    EXPECT_TRUE(s.timer->isRunning) << "the dialog closed and the countdown goes on";
    EXPECT_EQ(s.Find(std::string(ExtraTime) + "/RewardedCaller"), nullptr) << "the caller is gone";
    EXPECT_TRUE(s.Find(ExtraTime)->GetComponent<Engine::UiButton>()->interactable)
        << "later presses reach the button directly";
    EXPECT_GE(s.MaxCalls("placement ExtraTime"), 1u) << "the placement reached the network";
}

TEST(RewardedButtons, SkippingTheLevelComesOnlyWithTheReward) {
    TimedOutWithAds s;
    s.game.Tap(s.ScreenOf("Canvas/ExtraTimeHolder/ExtraTimePanel/NoThanksBtn"));
    s.game.Seconds(2);
    ASSERT_TRUE(s.Active(Skip)) << "the failure panel offers the skip";

    s.game.Tap(s.ScreenOf(Skip));
    ASSERT_TRUE(s.WatchAd(false));
    EXPECT_EQ(s.Setting(Level), 1) << "closed early: still the same level";

    s.game.Tap(s.ScreenOf(Skip));
    ASSERT_TRUE(s.WatchAd(true));
    EXPECT_EQ(s.Setting(Level), 2) << "the reward skips to the next level";
    EXPECT_GE(s.MaxCalls("placement SkipLevel"), 1u) << "the placement reached the network";
    // The game killed right after the skip: what the next start reads from storage once the writer has
    // written what the skip saved (within 100 ms; headless frames take no wall time, so the test waits).
    EXPECT_TRUE(s.game.Settings().WaitForWrites());
    Engine::Settings stored(s.game.DataDirectory());
    EXPECT_EQ(stored.GetInt(Level), 2) << "the paid-for skip is on disk at once";
    EXPECT_EQ(stored.GetInt(VisibleLevel), 2);
}

TEST(RewardedButtons, WithoutAConnectionATapOnlyShowsAToast) {
    TimedOutWithAds s;
    s.game.Device().reachability = Engine::NetworkReachability::NotReachable;
    s.game.Tap(s.ScreenOf(ExtraTime));
    ASSERT_NE(s.Overlay().CurrentToast(), nullptr);
    EXPECT_EQ(s.Overlay().CurrentToast()->text, Game::DestroyableRewardedAdCaller_CB::NoNetworkToast);
    EXPECT_TRUE(s.Overlay().CurrentToast()->isLong);
    s.game.Seconds(1);
    EXPECT_EQ(s.FullScreenAd(), nullptr) << "no advertisement";
    EXPECT_EQ(s.MaxCalls("show rewarded"), 0u) << "nothing asked of the network";
    EXPECT_EQ(s.Stars(), 3);
}

TEST(RewardedButtons, WithNoAdvertisementToShowATapSaysSo) {
    Platform::Sdk::SimulatedSdks::SetAdjustments([](Platform::Sdk::SimulationSettings& world) {
        world.max.rewarded.fill = {"no-fill"};
        world.admob.rewarded.fill = {"no-fill"};
    });
    TimedOutWithAds s;
    Platform::Sdk::SimulatedSdks::SetAdjustments(nullptr);
    s.game.Tap(s.ScreenOf(ExtraTime));
    ASSERT_NE(s.Overlay().CurrentToast(), nullptr);
    EXPECT_EQ(s.Overlay().CurrentToast()->text, "Video Ad not Available!");
    EXPECT_EQ(s.FullScreenAd(), nullptr);
    EXPECT_TRUE(s.Active(std::string(ExtraTime) + "/RewardedCaller")) << "the caller stays for another try";
    EXPECT_EQ(s.Stars(), 3);
}

TEST(RewardedButtons, ARewardAfterTheSceneHasGoneTouchesNothing) {
    TimedOutWithAds s;
    s.game.Tap(s.ScreenOf(ExtraTime));
    s.game.Frames(50);
    ASSERT_NE(s.FullScreenAd(), nullptr);
    Game::ServiceLocator::Services()
        .LevelLoader()
        .loadScenePlay();  // the scene reloads under the advertisement
    s.game.Frames(3);
    ASSERT_TRUE(s.WatchAd(true));
    s.game.Seconds(1);
    EXPECT_EQ(s.Stars(), 3) << "no star spent in the new scene's play";
    EXPECT_EQ(s.Setting("Level_1_Stars"), 0) << "nor stored";
    EXPECT_FALSE(s.Active("Canvas/ExtraTimeHolder")) << "the new scene opens no dialog";
}

// Plays the test level with the ads running: the in-game interstitial halfway, the level-complete one
// from the win panel's Next, Retry from the next level's failure panel and Home from the play screen.
TEST(AdPlacements, EachInterstitialPlacementReachesTheNetwork) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}}, false, true);
    auto shown = [&](const char* placement) {
        const std::vector<std::string> calls =
            Platform::Sdk::SimulatedSdks::Instance().appLovinMax.calls.Entries();
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.starts_with("show interstitial") && c.ends_with(std::string("placement ") + placement);
        });
    };
    s.game.Seconds(4);  // the networks start and load; the first interstitial wait has passed
    s.game.Seconds(1);
    s.game.Drag(s.ScreenOf("TestLevel/Play/Step1/Apple"), s.ScreenOf("TestLevel/Play/Step1/Bowl"), 12);
    ASSERT_TRUE(s.WatchAd()) << "the in-game interstitial after the first half of the steps";
    EXPECT_TRUE(shown("InGameAd"));
    s.game.Seconds(1.5);
    s.game.Tap(s.ScreenOf("TestLevel/Play/Step2/Switch"));
    s.game.Seconds(1.5);
    s.game.Tap(s.ScreenOf("TestLevel/Play/Step3/Spoon"));
    s.game.Seconds(8);
    ASSERT_TRUE(s.Active("Canvas/WinPanel/NextBtn"));
    s.game.Tap(s.ScreenOf("Canvas/WinPanel/NextBtn"));
    ASSERT_TRUE(s.WatchAd()) << "the level-complete interstitial";
    EXPECT_TRUE(shown("LevelComplete"));

    s.game.Seconds(3);  // the next level; the interstitial wait passes again
    const float left = s.Find("LevelTimer")->GetComponent<Game::TimeManager>()->GetRemainingTime();
    s.game.Seconds(left + 1.5);
    s.game.Tap(s.ScreenOf("Canvas/ExtraTimeHolder/ExtraTimePanel/NoThanksBtn"));
    s.game.Seconds(2);
    ASSERT_TRUE(s.Active("Canvas/LossPanel/RetryBtn"));
    s.game.Tap(s.ScreenOf("Canvas/LossPanel/RetryBtn"));
    ASSERT_TRUE(s.WatchAd()) << "the retry interstitial";
    EXPECT_TRUE(shown("Retry"));

    s.game.Seconds(3);
    ASSERT_TRUE(s.Active("Canvas/GamePlayUi/HomeBtn"));
    s.game.Tap(s.ScreenOf("Canvas/GamePlayUi/HomeBtn"));
    ASSERT_TRUE(s.WatchAd()) << "the home interstitial";
    EXPECT_TRUE(shown("Home"));
}

}  // namespace
