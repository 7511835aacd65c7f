// The ads manager through its real networks and the SDK stand-ins on the fixed-step clock: interstitial
// pacing, which network serves, rewarded callbacks, app-open on return and on load, and the memory
// rule that keeps AppLovin MAX off small devices.

#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/render/Screen.h"
#include "monetization/Ads/Core/AvoidAppOpen.h"
#include "monetization/Ads/Core/RewardedAdAdapter.h"
#include "monetization/Services/Ads.h"
#include "tests/monetization/AdsLayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Ads = Monetization::Runtime::Ads::AdsManager;

float GameNow() {
    return Engine::Time::TimeSinceStart();
}

// A frame runs after each change, so the pause has taken effect before the return, and whatever
// the return shows is already on the overlay when this ends.
void ReturnFromBackground(AdsLayerGame& g) {
    g.game->GetRuntime().SetPaused(true);
    g.game->Frames(1);
    g.game->GetRuntime().SetPaused(false);
    g.game->Frames(1);
}

TEST(AdsPacing, NoInterstitialBeforeTheDelayAndEveryShowRestartsTheWait) {
    // Made before the game so that it also catches the lines written while the game starts.
    LogCapture log;
    AdsLayerGame g;
    ASSERT_GE(g.RunUntil([&] { return log.Contains("[SDK] Initializing Ads"); }, 3), 0);
    // Checked in the very frame in which the log line appeared; the 5 is the fixture's default
    // delay in seconds.
    EXPECT_FLOAT_EQ(Ads::InterstitialTimer, GameNow() + 5) << "the wait starts when the ads start";
    ASSERT_TRUE(g.RunUntilBothReady()) << "both networks start and load";
    EXPECT_FALSE(Ads::HasInterstitial()) << "loaded, but inside the delay";
    Ads::ShowInterstitial("LevelComplete");
    EXPECT_EQ(g.FullScreenTitle(), "") << "no interstitial inside the delay";

    // The timer must be passed, not just reached, so this waits for a strictly later clock.
    // RunUntil gives a negative number when the time runs out.
    ASSERT_GE(g.RunUntil([] { return GameNow() > Ads::InterstitialTimer; }, 6), 0);
    EXPECT_TRUE(Ads::HasInterstitial()) << "the delay has passed";
    Ads::ShowInterstitial("LevelComplete");
    // No frame has run since the show, so this is exactly the time from which both waits were set.
    const float shownAt = GameNow();
    EXPECT_EQ(g.FullScreenTitle(), "Test Ad: MAX Interstitial");
    EXPECT_EQ(g.FullScreenCountdownLabel(), "Close in") << "an interstitial counts down to its close button";
    EXPECT_FLOAT_EQ(Ads::InterstitialTimer, shownAt + 5) << "a show restarts the wait";
    EXPECT_FLOAT_EQ(Ads::AppOpenTimer, shownAt + 10) << "and the app-open wait";

    // The stopped clock, the paused sound and the lost focus are checked one frame after the show.
    g.game->Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "the advertisement covers the game";
    EXPECT_TRUE(Engine::AudioSystem::IsPaused());
    EXPECT_FALSE(Engine::Application::IsFocused());
    EXPECT_FALSE(g.PressClose()) << "the close button waits for the countdown";
    // The press itself is the condition: it is tried again and again and fails until the countdown
    // is over, and the first one that works closes the advertisement.
    ASSERT_GE(g.RunUntil([&] { return g.PressClose(); }, 6), 0);
    EXPECT_FLOAT_EQ(GameNow(), shownAt) << "game time stood still under the advertisement";
    g.game->Frames(2);
    EXPECT_EQ(Engine::Time::TimeScale(), 1) << "closed: the game runs again";
    EXPECT_FALSE(Engine::AudioSystem::IsPaused());
    EXPECT_TRUE(Engine::Application::IsFocused());
    // However long the advertisement was open, the clock has hardly moved since shownAt, so nearly
    // the whole 5 seconds are still to come.
    EXPECT_FALSE(Ads::HasInterstitial()) << "the next interstitial waits a full delay";
    g.RunSeconds(5.1);
    EXPECT_TRUE(Ads::HasInterstitial()) << "reloaded after closing, and the delay has passed";

    int rewards = 0;
    Ads::ShowRewarded("ExtraTime", [&] { ++rewards; });
    // An interstitial was due a moment ago; the rewarded show moves the timer 5 seconds ahead, so
    // it is not due any more.
    EXPECT_FLOAT_EQ(Ads::InterstitialTimer, GameNow() + 5) << "a rewarded show restarts the wait too";
    EXPECT_FALSE(Ads::HasInterstitial());
    EXPECT_TRUE(g.PressClose()) << "a rewarded advertisement can be left at once";
}

TEST(AdsNetworkChoice, MaxServesFirstAndAdmobFillsInWhenMaxHasNoAd) {
    struct Case {
        const char* maxFill;
        const char* wantTitle;
        const char* wantEvent;
    };
    // The same steps run with MAX filled and with MAX empty. The index in the event is the
    // network's place in adNetworks, 0 for MAX and 1 for AdMob.
    for (const Case& c :
         {Case{"ad", "Test Ad: MAX Interstitial", R"({"FirstInterstitialNetworkIndex":"0"})"},
          Case{"no-fill", "Test Ad: AdMob Interstitial", R"({"FirstInterstitialNetworkIndex":"1"})"}}) {
        AdsLayerGame g(
            {.world = [&](Platform::Sdk::SimulationSettings& s) { s.max.interstitial.fill = {c.maxFill}; },
             .nextInterstitialDelay = 3});
        // Waits for AdMob's interstitial in both cases, so when MAX serves it was chosen over a
        // loaded rival and did not win for lack of one. The last condition makes sure that the
        // delay of 3 seconds is over as well.
        auto admobReady = [&] {
            return g.Initialized(0) && g.Initialized(1) &&
                   g.UnitOf<Monetization::Runtime::Ads::IntersitialAdUnit>(1)->HasInterstitial(false) &&
                   GameNow() > Ads::InterstitialTimer;
        };
        ASSERT_GE(g.RunUntil(admobReady, 8), 0) << c.maxFill;
        Ads::ShowInterstitial("LevelComplete");
        EXPECT_EQ(g.FullScreenTitle(), c.wantTitle) << "MAX fill " << c.maxFill;
        EXPECT_EQ(g.Sdks().appMetrica.calls.Count(std::string("reportEvent Extras ") + c.wantEvent), 1u)
            << "MAX fill " << c.maxFill << ": the first interstitial names its network";
        ASSERT_GE(g.RunUntil([&] { return g.PressClose(); }, 6), 0) << c.maxFill;
        // Needs both a fresh load and another full delay, hence the longer limit.
        ASSERT_GE(g.RunUntil([&] { return Ads::HasInterstitial(); }, 8), 0) << c.maxFill;
        Ads::ShowInterstitial("LevelComplete");
        EXPECT_EQ(g.FullScreenTitle(), c.wantTitle) << "MAX fill " << c.maxFill << ": the second one";
        // The shorter text fits the event with either index, so a second event naming the other
        // network would be counted too. Each case expects its own first event from its own game.
        EXPECT_EQ(g.Sdks().appMetrica.calls.Count("reportEvent Extras"), 1u)
            << "MAX fill " << c.maxFill << ": the event is sent once per process";
    }
}

TEST(AdsBanners, TheFirstBannerToLoadShowsAndMaxTakesOverFromAdmob) {
    // Four seconds of latency hold MAX's banner back long enough for AdMob's to load and show
    // first.
    AdsLayerGame g({.world = [](Platform::Sdk::SimulationSettings& s) { s.max.banner.latency = 4; }});
    ASSERT_GE(g.RunUntil([&] { return g.Initialized(0) && g.Initialized(1); }, 4), 0);
    Ads::ShowBanner();
    EXPECT_TRUE(g.Sdks().adMob.calls.Contains(std::string("load banner ") + AdsLayerGame::AdmobBanner))
        << "nothing loaded anywhere: AdMob starts its load";
    ASSERT_GE(g.RunUntil([&] { return g.PanelShown("Test Ad: AdMob Banner"); }, 2), 0)
        << "AdMob's banner loads first and shows";
    EXPECT_FALSE(g.PanelShown("Test Ad: MAX Banner"));
    // A click sets the app-open wait to 10 seconds. The check asks for more than 9.9 because a few
    // frames may pass before the click is handled. An ASSERT in here leaves only the lambda, so
    // the test goes on after a failure.
    auto clickPushesTheAppOpenWait = [&](const char* banner) {
        ASSERT_TRUE(g.Overlay().PressButton(Platform::Sdk::AdPresenter::ClickLabel)) << banner;
        ASSERT_GE(g.RunUntil([] { return Ads::AppOpenTimer > GameNow() + 9.9f; }, 0.5), 0)
            << banner << ": a click restarts the app-open wait";
    };
    g.RunSeconds(1);
    clickPushesTheAppOpenWait("AdMob");
    ASSERT_GE(g.RunUntil([&] { return g.PanelShown("Test Ad: MAX Banner"); }, 4), 0)
        << "MAX's banner takes its place once loaded";
    EXPECT_FALSE(g.PanelShown("Test Ad: AdMob Banner")) << "and AdMob's is hidden";
    // The AdMob click left at most 10 seconds on the timer, and after this second at most 9
    // remain, so getting above 9.9 again takes a new click.
    g.RunSeconds(1);
    clickPushesTheAppOpenWait("MAX");
}

TEST(AdsBanners, ABannerHiddenBeforeItLoadedStaysHiddenUntilTheGameAsksAgain) {
    AdsLayerGame g;
    // Comes before the ads have started, so the wish has to be remembered until a banner exists.
    Ads::HideBanner();
    ASSERT_GE(g.RunUntil(
                  [&] {
                      // The unit is null until the ads have started, so it is tested before
                      // hasBanner is read.
                      return g.UnitOf<Monetization::Runtime::Ads::BannerAdUnit>(0) &&
                             g.UnitOf<Monetization::Runtime::Ads::BannerAdUnit>(0)->hasBanner;
                  },
                  6),
              0)
        << "MAX's banner loads by itself";
    g.RunSeconds(1);
    EXPECT_FALSE(Ads::BannerStatus);
    EXPECT_FALSE(g.PanelShown("Test Ad: MAX Banner")) << "loaded, but not wanted";
    Ads::ShowBanner();
    // No frame runs between the call and this check, so the banner that was already loaded must
    // appear within ShowBanner itself.
    EXPECT_TRUE(g.PanelShown("Test Ad: MAX Banner")) << "shown at once, without a new load";
    size_t loads = 0;
    // Whole entries are compared, ad unit included, so loads of other formats or of AdMob's banner
    // do not add to the count.
    for (const std::string& call : g.Sdks().appLovinMax.calls.Entries())
        loads += call == std::string("load banner ") + AdsLayerGame::MaxBanner ? 1 : 0;
    EXPECT_EQ(loads, 1u) << "the load at creation only";
}

// While the medium rectangle shows, the banner is off the screen (never two advertisements at once) and
// comes back when the rectangle goes; the game's wish for a banner stays as it was all along. The
// height of the banner on the screen reaches the game through the facade.
TEST(AdsBanners, TheBannerStepsAsideWhileTheMediumRectangleShowsAndTellsItsHeight) {
    struct Case {
        const char* name;
        bool maxBanner;
        const char* title;
        float points;
    };
    for (const Case c : {Case{"MAX's adaptive banner", true, "Test Ad: MAX Banner", 56},
                         Case{"AdMob's banner", false, "Test Ad: AdMob Banner", 56}}) {
        AdsLayerGame g({.world = [&](Platform::Sdk::SimulationSettings& s) {
            // With nothing to fill MAX's banner, AdMob's is the one that stays on the screen.
            if (!c.maxBanner) s.max.banner.fill = {"no-fill"};
        }});
        ASSERT_GE(g.RunUntil([&] { return g.Initialized(0) && g.Initialized(1); }, 4), 0) << c.name;
        Ads::ShowBanner();
        ASSERT_GE(g.RunUntil([&] { return g.PanelShown(c.title); }, 4), 0) << c.name;
        const float pixelsPerPoint = static_cast<float>(Engine::Screen::Width()) / 360;
        EXPECT_NEAR(Monetization::Runtime::MonetizationServices::Ads::BannerHeight(),
                    c.points * pixelsPerPoint, 0.5f)
            << c.name;
        Ads::ShowMRec();
        // The rectangle comes from MAX in both cases, so in the second one it has to push aside a
        // banner that belongs to the other network.
        ASSERT_GE(g.RunUntil([&] { return g.PanelShown("Test Ad: MAX MRec"); }, 4), 0) << c.name;
        EXPECT_FALSE(g.PanelShown(c.title)) << c.name << ": hidden under the medium rectangle";
        // BannerStatus holds what the game asked for and not what is on the screen. It has to stay
        // true here, as it decides whether the banner returns later.
        EXPECT_TRUE(Ads::BannerStatus) << c.name << ": the game still wants its banner";
        EXPECT_EQ(Monetization::Runtime::MonetizationServices::Ads::BannerHeight(), 0) << c.name;
        g.RunSeconds(1);
        EXPECT_FALSE(g.PanelShown(c.title)) << c.name << ": and stays hidden";
        Ads::HideMRec();
        g.RunSeconds(0.2);
        EXPECT_FALSE(g.PanelShown("Test Ad: MAX MRec")) << c.name;
        EXPECT_TRUE(g.PanelShown(c.title)) << c.name << ": back when the rectangle goes";
        Ads::HideBanner();
        g.RunSeconds(0.2);
        EXPECT_FALSE(g.PanelShown(c.title)) << c.name << ": a hidden banner does not come back";
        // The wish is off now, so a rectangle that comes and goes must not bring the banner back
        // as it did above.
        Ads::ShowMRec();
        g.RunSeconds(0.5);
        Ads::HideMRec();
        g.RunSeconds(0.2);
        EXPECT_FALSE(g.PanelShown(c.title)) << c.name << ": nor after another rectangle";

        // The rectangle goes while an interstitial covers the game (the panel's Retry): the banner
        // waits for the interstitial to close instead of lying on top of it.
        Ads::ShowBanner();
        Ads::ShowMRec();
        ASSERT_GE(g.RunUntil([&] { return g.PanelShown("Test Ad: MAX MRec"); }, 4), 0) << c.name;
        // The rectangle stays up during this wait, so the interstitial opens while the banner is
        // already hidden.
        ASSERT_GE(g.RunUntil([] { return Ads::HasInterstitial(); }, 8), 0) << c.name;
        Ads::ShowInterstitial("Retry");
        ASSERT_NE(g.FullScreenTitle(), "") << c.name;
        // One reason for hiding the banner goes while the other remains: it may return only when
        // neither a rectangle nor a full-screen advertisement is showing.
        Ads::HideMRec();
        g.RunSeconds(0.2);
        EXPECT_FALSE(g.PanelShown(c.title)) << c.name << ": not over the interstitial";
        ASSERT_GE(g.RunUntil([&] { return g.PressClose(); }, 8), 0) << c.name;
        g.RunSeconds(0.2);
        EXPECT_TRUE(g.PanelShown(c.title)) << c.name << ": back once it closed";
    }
}

TEST(AdsRewarded, TheRewardArrivesOnTheMainThreadOnlyWhenTheNetworkReportsItEarned) {
    struct Case {
        const char* name;
        bool maxFills;
        bool showFails;
        bool watch;
        const char* wantTitle;
        int wantRewards;
    };
    // Each network is watched to the end, closed early and made to fail. Only the watched ones
    // pay, and a failed show leaves no panel, hence the empty title.
    const Case cases[] = {
        {"MAX watched", true, false, true, "Test Ad: MAX Rewarded", 1},
        {"MAX closed early", true, false, false, "Test Ad: MAX Rewarded", 0},
        {"MAX fails to show", true, true, true, "", 0},
        {"AdMob watched", false, false, true, "Test Ad: AdMob Rewarded", 1},
        {"AdMob closed early", false, false, false, "Test Ad: AdMob Rewarded", 0},
        {"AdMob fails to show", false, true, true, "", 0},
    };
    for (const Case& c : cases) {
        AdsLayerGame g({.world = [&](Platform::Sdk::SimulationSettings& s) {
            if (!c.maxFills) s.max.rewarded.fill = {"no-fill"};
            // Showing fails on both networks, so the other one cannot step in and hide the
            // failure.
            s.max.rewarded.showFails = s.admob.rewarded.showFails = c.showFails;
            s.max.rewarded.watchSeconds = s.admob.rewarded.watchSeconds = 2;
        }});
        const size_t network = c.maxFills ? 0 : 1;
        ASSERT_GE(
            g.RunUntil(
                [&] {
                    // Initialized comes first because the unit pointer is null until the network
                    // exists, and the second half would then read through it.
                    return g.Initialized(network) &&
                           g.UnitOf<Monetization::Runtime::Ads::RewardedAdUnit>(network)->HasRewarded(false);
                },
                6),
            0)
            << c.name;
        int rewards = 0;
        // Starts true and is changed only inside the callback, so it says something only in the
        // cases that give a reward.
        bool onMain = true;
        const std::thread::id main = std::this_thread::get_id();
        Ads::ShowRewarded("SkipLevel", [&] {
            ++rewards;
            onMain = onMain && std::this_thread::get_id() == main;
        });
        EXPECT_EQ(g.FullScreenTitle(), c.wantTitle) << c.name;
        if (!c.showFails) {
            EXPECT_EQ(g.FullScreenCountdownLabel(), "Reward in") << c.name;
        }
        // The countdown is 2 seconds: 1.9 stops just short of its end, and the 0.3 that follows
        // leads to 2.2, just past it. An advertisement closed at 0.5 gets the same extra time, in
        // which no reward may arrive.
        g.RunSeconds(c.watch ? 1.9 : 0.5);
        EXPECT_EQ(rewards, 0) << c.name << ": nothing before the end of the countdown";
        if (!c.watch) {
            EXPECT_TRUE(g.PressClose()) << c.name;
        }
        g.RunSeconds(0.3);
        EXPECT_EQ(rewards, c.wantRewards) << c.name;
        EXPECT_TRUE(onMain) << c.name;
        // A watched advertisement stays open after its reward until it is closed. One closed early
        // is already gone, and a failed one never opened.
        if (c.watch && !c.showFails) {
            EXPECT_TRUE(g.PressClose()) << c.name;
        }
        g.RunSeconds(0.3);
        EXPECT_EQ(rewards, c.wantRewards) << c.name << ": closing gives nothing more";
        EXPECT_EQ(g.FullScreenTitle(), "") << c.name;
    }
}

TEST(AdsRewarded, WithoutAConnectionOrAnAdTheGameHearsWhy) {
    struct Case {
        bool online;
        bool filled;
        const char* wantToast;
    };
    // Each case has a single cause: offline with advertisements to be had, or online with neither
    // network filled.
    for (const Case& c : {Case{false, true, "Sorry, No Internet Connection! (long)"},
                          Case{true, false, "Video Ad not Available! (short)"}}) {
        AdsLayerGame g({.world = [&](Platform::Sdk::SimulationSettings& s) {
            if (!c.filled) s.max.rewarded.fill = s.admob.rewarded.fill = {"no-fill"};
        }});
        ASSERT_GE(g.RunUntil([&] { return g.Initialized(0) && g.Initialized(1); }, 4), 0);
        // Gives the loads time to finish while there is still a connection, so that the first case
        // fails for the connection alone.
        g.RunSeconds(1.5);
        g.SetOnline(c.online);
        int rewards = 0;
        Ads::ShowRewarded("ExtraTime", [&] { ++rewards; });
        EXPECT_TRUE(g.Sdks().android.toasts.Contains(c.wantToast)) << c.wantToast;
        EXPECT_EQ(g.FullScreenTitle(), "") << c.wantToast;
        EXPECT_EQ(rewards, 0) << c.wantToast;
    }
}

TEST(AdsAppOpen, ReturningToTheForegroundShowsOneOnlyWhenItsTimerAllows) {
    LogCapture log;
    AdsLayerGame g;
    ASSERT_TRUE(g.RunUntilBothReady());
    g.RunSeconds(0.5);
    // A precondition: if the wait were already over, showing nothing below would prove nothing
    // about the timer.
    ASSERT_LT(GameNow(), Ads::AppOpenTimer);
    ReturnFromBackground(g);
    EXPECT_EQ(g.FullScreenTitle(), "") << "inside the first 10 s of game time";
    EXPECT_TRUE(log.Contains("isReady: False"));

    ASSERT_GE(g.RunUntil([] { return GameNow() > Ads::AppOpenTimer; }, 10), 0);
    ReturnFromBackground(g);
    EXPECT_EQ(g.FullScreenTitle(), "Test Ad: MAX App Open");
    EXPECT_TRUE(g.Sdks().appLovinMax.calls.Contains("show app-open 0a1b2c3d4e5f6003 placement on_app_pause"));
    EXPECT_TRUE(g.PressClose());
    g.game->Frames(2);
    // Drops the lines of the earlier returns, so the time left that is checked below can only come
    // from the last one.
    log.Clear();
    ReturnFromBackground(g);
    EXPECT_EQ(g.FullScreenTitle(), "") << "a second return right after the first shows nothing";
    // The show set the wait to 10 seconds and the clock stood still under it. Only a few frames of
    // a hundredth of a second have run since, which leaves slightly under 10, written as 9.9 and
    // further digits.
    EXPECT_TRUE(log.Contains("[SDK] AppOpen Left: 9.9")) << "the log says how long is left";
}

TEST(AdsAppOpen, TheFirstLoadedOneShowsAtStartOnlyOnLaterSessionsWithAConsentAnswer) {
    struct Case {
        int earlierSessions;
        bool hasUserConsent;
        bool wantShown;
    };
    // The first two cases each miss one condition, an earlier session or the consent answer; only
    // the third has both.
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{1, true, true}}) {
        LogCapture log;
        AdsLayerGame g({.earlierSessions = c.earlierSessions, .hasUserConsent = c.hasUserConsent});
        // The result is left unused on purpose: where nothing is to be shown, this runs its full 4
        // seconds, long enough for an unwanted one to appear.
        g.RunUntil([&] { return !g.FullScreenTitle().empty(); }, 4);
        EXPECT_EQ(log.Contains("Appopen Showed: on_first_load"), c.wantShown)
            << "session " << c.earlierSessions + 1 << ", consent answer " << c.hasUserConsent;
        EXPECT_EQ(g.FullScreenTitle().find("App Open") != std::string::npos, c.wantShown)
            << "session " << c.earlierSessions + 1 << ", consent answer " << c.hasUserConsent;
        if (!c.wantShown) continue;
        // The wait is set to 10 seconds at the show; asking for more than 9 allows for the time
        // between the show and this check.
        EXPECT_GT(Ads::AppOpenTimer, GameNow() + 9) << "a show on load restarts the app-open wait";
        g.PressClose();
        // Time for another advertisement to load after the close, which must then stay unshown.
        g.RunSeconds(3);
        EXPECT_EQ(g.FullScreenTitle(), "") << "only the first load is shown";
    }
}

TEST(AdsAppOpen, TheFirstTouchOnTheLoadingScreenCancelsTheAppOpenOnLoad) {
    LogCapture log;
    // One earlier session and a consent answer are the very conditions under which the app-open
    // shows on load, so only the touch can keep it away here.
    AdsLayerGame g({.hasUserConsent = true});
    Engine::World& world = g.game->GetRuntime().GetWorld();
    Engine::SceneObject& blocker = world.CreateObject("Touch blocker");
    blocker.AddComponent<Monetization::Runtime::Ads::AvoidAppOpen>();
    // The touch has to fall after the ads began to start and before the app-open has loaded, so
    // the test goes on as soon as this line is logged.
    ASSERT_GE(g.RunUntil([&] { return log.Contains("[SDK] Initializing Ads"); }, 3), 0);
    EXPECT_TRUE(blocker.ActiveSelf()) << "shown while no touch has come";
    g.game->Tap({200, 300});
    EXPECT_FALSE(blocker.ActiveSelf()) << "the first touch hides it";
    EXPECT_TRUE(log.Contains("[SDK] ShowAppOpenOnLoad : False"));
    g.RunSeconds(4);
    EXPECT_EQ(g.FullScreenTitle(), "") << "the app-open that loads meanwhile is not shown";
    // Created after the touch, this one gets no touch of its own. It must hide itself within its
    // first frame because the earlier touch is remembered.
    Engine::SceneObject& later = world.CreateObject("Later blocker");
    later.AddComponent<Monetization::Runtime::Ads::AvoidAppOpen>();
    g.game->Frames(1);
    EXPECT_FALSE(later.ActiveSelf()) << "later loading screens keep it hidden for the rest of the process";
}

TEST(RewardedAdAdapter, TheButtonsRewardRunsTheDesignersCallsWhenEarned) {
    AdsLayerGame g({.world = [](Platform::Sdk::SimulationSettings& s) {
        // Both networks get the same 1 second countdown, so the timing below does not depend on
        // which one serves.
        s.max.rewarded.watchSeconds = s.admob.rewarded.watchSeconds = 1;
    }});
    ASSERT_GE(g.RunUntil(
                  [&] {
                      return g.Initialized(0) &&
                             g.UnitOf<Monetization::Runtime::Ads::RewardedAdUnit>(0)->HasRewarded(false);
                  },
                  6),
              0);
    Engine::SceneObject& button = g.game->GetRuntime().GetWorld().CreateObject("Reward button");
    auto& adapter = button.AddComponent<Monetization::Runtime::Ads::RewardedAdAdapter>();
    adapter.PlacementName = "DoubleCoins";
    int rewards = 0;
    adapter.OnRewardComplete.AddListener([&] { ++rewards; });
    adapter.CallRewardedAd();
    EXPECT_TRUE(g.Sdks().appLovinMax.calls.Contains(std::string("show rewarded ") +
                                                    AdsLayerGame::MaxRewarded + " placement DoubleCoins"))
        << "shown with the designer's placement";
    g.RunSeconds(0.5);
    EXPECT_EQ(rewards, 0) << "nothing before the end of the countdown";
    // Together with the half second before, this makes 1.5 seconds, past the end of the countdown.
    g.RunSeconds(1);
    EXPECT_EQ(rewards, 1) << "earned: the bound calls run once";
    EXPECT_TRUE(g.PressClose());
}

TEST(AdsMemoryRule, SmallDevicesWithTheRemoteSwitchOnStartOnlyAdmob) {
    struct Case {
        int memory;
        bool disableMax;
        bool wantMax;
    };
    // The limit includes 2048 MB: with the switch on, 2048 keeps MAX off and 2049 lets it start.
    // With the switch off, even 1024 MB starts it.
    for (const Case& c : {Case{2048, true, false}, Case{2049, true, true}, Case{1024, false, true}}) {
        LogCapture log;
        // The fixture puts its own settings file of this name first in the list and this one
        // follows, so it states the interstitial delay again next to the switch.
        AdsLayerGame g({.files = {{"Configurations/DefaultRemoteSettings.json",
                                   std::string(R"({"NextInterstitialDelay": 5, "DisableMaxOn2GBDevices": )") +
                                       (c.disableMax ? "true" : "false") + "}"}},
                        .memoryMegabytes = c.memory});
        g.RunUntil([&] { return g.Initialized(1); }, 4);
        // Gives MAX further time after AdMob is up, so that a MAX still not started was kept off
        // and is not merely slower.
        g.RunSeconds(2);
        EXPECT_EQ(g.Initialized(0), c.wantMax) << c.memory << " MB, switch " << c.disableMax;
        EXPECT_TRUE(g.Initialized(1)) << c.memory << " MB: AdMob serves either way";
        // The event reports MAX's start, so it must be there exactly when MAX is allowed, and the
        // log line below exactly when it is not.
        EXPECT_EQ(g.Sdks().appMetrica.calls.Contains(
                      R"(reportEvent Monetization {"Applovin":{"Initialized":true,"CountryFound":true}})"),
                  c.wantMax)
            << c.memory << " MB, switch " << c.disableMax;
        EXPECT_EQ(
            log.Contains("[Applovin] Failed to initialize MAX because 2GB devices are disabled via remote "
                         "config!"),
            !c.wantMax)
            << c.memory << " MB, switch " << c.disableMax;
    }
}

}  // namespace
}  // namespace Testing
