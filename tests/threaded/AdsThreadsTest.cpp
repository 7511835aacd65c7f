// Both ad networks with their stand-ins delivering on a free-running worker thread, as the real SDKs
// do, while the main thread runs frames: every load result, show outcome, reward, refresh and paid
// event crosses to the main thread through the dispatcher. Run under ThreadSanitizer.

#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "tests/monetization/AdsLayerGame.h"

namespace Testing {
namespace {

using Ads = Monetization::Runtime::Ads::AdsManager;

// The worker delivers on its own schedule: frames go on until the condition holds, bounded by count.
bool FramesUntil(AdsLayerGame& g, const std::function<bool()>& condition) {
    // The bound turns a callback that never arrives into a failed assertion instead of a hung
    // test. Yielding after a frame gives the worker a chance to run between frames.
    for (int i = 0; i < 400000; ++i) {
        if (condition()) return true;
        g.game->Frames(1);
        std::this_thread::yield();
    }
    // The last frame may have met the condition, so it is checked once more.
    return condition();
}

// Counts from the start of the game, so a caller compares against the sum over the formats shown
// so far, not against one ad.
size_t AdImpressions(AdsLayerGame& g) {
    size_t n = 0;
    for (const auto& e : g.Sdks().firebaseAnalytics.Events())
        n += e.name == "ad_impression" ? 1 : 0;
    return n;
}

// Each case builds a fresh game and takes it through interstitial, rewarded and app-open in turn,
// with the banner requested before them. A step waits for the previous ad to be closed, so the
// full-screen ads do not overlap.
TEST(AdsThreads, EveryFormatWorksWithCallbacksOnTheSdkThread) {
    struct Case {
        const char* name;
        bool maxFills;
    };
    for (const Case& c : {Case{"MAX serving", true}, Case{"AdMob serving", false}}) {
        AdsLayerGame g({.world =
                            [&](Platform::Sdk::SimulationSettings& s) {
                                s.freeRunning = true;
                                for (auto* n : {&s.max, &s.admob}) {
                                    n->rewarded.watchSeconds = 1;
                                    n->interstitial.watchSeconds = 1;
                                    n->banner.refreshSeconds = 2;
                                }
                                // With no-fill for all four MAX formats, an ad that does appear
                                // has to come from AdMob.
                                if (!c.maxFills)
                                    s.max.interstitial.fill = s.max.rewarded.fill = s.max.banner.fill =
                                        s.max.appOpen.fill = {"no-fill"};
                            },
                        .nextInterstitialDelay = 2});
        ASSERT_TRUE(g.Sdks().Scheduler().FreeRunning()) << c.name;
        // The index picks the network whose units are asked: 0 is MAX, 1 is AdMob.
        const size_t serving = c.maxFills ? 0 : 1;
        // Both networks must be initialized even though only the serving one needs loaded ads. The
        // clock must also have passed InterstitialTimer, as a loaded interstitial alone is not
        // enough for this test to go on.
        auto ready = [&] {
            return g.Initialized(0) && g.Initialized(1) &&
                   g.UnitOf<Monetization::Runtime::Ads::IntersitialAdUnit>(serving)->HasInterstitial(false) &&
                   g.UnitOf<Monetization::Runtime::Ads::RewardedAdUnit>(serving)->HasRewarded(false) &&
                   Engine::Time::TimeSinceStart() > Ads::InterstitialTimer;
        };
        ASSERT_TRUE(FramesUntil(g, ready)) << c.name;

        Ads::ShowBanner();
        Ads::ShowInterstitial("LevelComplete");
        ASSERT_TRUE(FramesUntil(g, [&] { return g.PressClose(); })) << c.name << ": interstitial closed";
        const std::thread::id main = std::this_thread::get_id();
        int rewards = 0;
        bool onMain = true;
        ASSERT_TRUE(FramesUntil(g, [&] { return Ads::HasRewardedAd(); })) << c.name;
        // The plain int and bool need no lock as long as the callback runs on the main thread.
        // onMain stays false once a call has come from another thread, so a later correct call
        // cannot hide it.
        Ads::ShowRewarded("ExtraTime", [&] {
            ++rewards;
            onMain = onMain && std::this_thread::get_id() == main;
        });
        ASSERT_TRUE(FramesUntil(g, [&] { return rewards == 1; })) << c.name << ": the reward arrives";
        EXPECT_TRUE(g.PressClose()) << c.name;
        EXPECT_TRUE(onMain) << c.name;

        // The app-open ad has its own timer, which must pass before the pause and resume that
        // imitate leaving the game and coming back.
        ASSERT_TRUE(FramesUntil(g, [&] { return Engine::Time::TimeSinceStart() > Ads::AppOpenTimer; }));
        g.game->GetRuntime().SetPaused(true);
        g.game->GetRuntime().SetPaused(false);
        ASSERT_TRUE(FramesUntil(g, [&] { return g.FullScreenTitle().find("App Open") != std::string::npos; }))
            << c.name << ": app-open on return";
        EXPECT_TRUE(g.PressClose()) << c.name;
        // If the three full-screen ads pay once each, reaching five takes two more impressions
        // from the banner, hence its short refresh of 2 seconds.
        ASSERT_TRUE(FramesUntil(g, [&] { return AdImpressions(g) >= 5; }))
            << c.name << ": interstitial, rewarded, app-open and refreshed banners are paid";
        // Checked again after all the later frames, so a reward delivered twice is caught.
        EXPECT_EQ(rewards, 1) << c.name;
    }
}

}  // namespace
}  // namespace Testing
