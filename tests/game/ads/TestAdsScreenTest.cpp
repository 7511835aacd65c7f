// The developer ad screen with the monetization layer running: its rewarded buttons (the screen's own
// and the designer's button adapter) grant their rewards once an advertisement has been watched, and
// its banner buttons put the banner on the screen and take it off again.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "platform/sdk/core/AdPresenter.h"
#include "tests/game/GameTestSupport.h"

namespace {

// Every test starts on a freshly started developer ad screen with the ad networks running. The
// constructor can't stop a test, so it keeps the result of the start in a flag, which each test
// asserts before it touches the screen.
class TestAdsScreen : public ::testing::Test {
protected:
    TestAdsScreen() {
        Testing::ResetGameState();
        // Both values are stored before the scene starts, so its first frames already find them.
        game.Settings().SetInt("ZelPrefs_PrivacyPolicy", 1);
        game.Settings().SetInt("ZelPrefs_SessionCount", 0);
        started = game.Start("TestAds");
        game.Seconds(4);  // the networks start and load
    }
    static Testing::TestGameOptions Options() {
        Testing::TestGameOptions o;
        o.moreOverlays = {Testing::TestGame::TestData() / "AdsInPlay"};
        return o;
    }
    Platform::OverlaySurfaces& Overlay() { return Platform::OverlaySurfaces::Of(game.GetRuntime()); }
    void Press(const char* button) { game.Tap(game.ScreenOf(*game.Find("TestAds/" + std::string(button)))); }
    bool Shown(Platform::PanelKind kind) {
        for (const Platform::OverlaySurfaces::Panel& p : Overlay().Panels())
            if (p.content.kind == kind) return true;
        return false;
    }
    const Platform::OverlaySurfaces::Panel* FullScreenAd() { return Testing::FullScreenAd(game); }
    // True only when the helper reports success and no full-screen panel is left, so an
    // advertisement that stays open counts as a failure.
    bool WatchAd() { return Testing::WatchAd(game) && !FullScreenAd(); }

    // Options is static, so it can be called here, before the fixture's constructor body runs.
    Testing::TestGame game{Options()};
    bool started = false;
};

TEST_F(TestAdsScreen, BothRewardedButtonsGrantTheirRewardsAfterTheAdvertisement) {
    ASSERT_TRUE(started);
    // A reference to the live label, not a copy: each later comparison reads what the screen shows
    // at that moment.
    const std::string& counter = game.Find("TestAds/RewardCounter")->GetComponent<Engine::UiText>()->text;
    Press("Rewarded");
    // Stops at the first frame with an advertisement up, so the count is checked while it is still
    // unwatched. The 300-frame limit keeps a missing advertisement from hanging the test.
    for (int frame = 0; frame < 300 && !FullScreenAd(); ++frame)
        game.Frames(1);
    EXPECT_EQ(counter, "Reward Count : 0") << "nothing before the advertisement has been watched";
    ASSERT_TRUE(WatchAd());
    EXPECT_EQ(counter, "Reward Count : 1");

    // Checked after the first reward, so the object turning active below can only come from the
    // adapter's own button.
    EXPECT_FALSE(game.Find("TestAds/AdapterReward")->ActiveSelf());
    Press("RewardedAdapter");
    ASSERT_TRUE(WatchAd());
    EXPECT_TRUE(game.Find("TestAds/AdapterReward")->ActiveSelf())
        << "the adapter ran its designer-bound calls";
    EXPECT_EQ(counter, "Reward Count : 1") << "the screen's own count is not the adapter's";
}

TEST_F(TestAdsScreen, TheBannerButtonsShowAndHideTheBanner) {
    ASSERT_TRUE(started);
    Press("Bannershow");
    game.Seconds(0.5);
    EXPECT_TRUE(Shown(Platform::PanelKind::Banner)) << "banner show";
    Press("Bannerhide");
    game.Seconds(0.5);
    EXPECT_FALSE(Shown(Platform::PanelKind::Banner)) << "banner hide";
}

}  // namespace
