// The ad units of both networks through the SDK stand-ins: MAX's load back-off, revenue records as the
// analytics services receive them, banners after an app-open that fails to show, the MAX banner's
// bounded reloads, AdMob loading again after a failed load, the test-ads table and the MRec.

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "monetization/Ads/Applovin/ApplovinInterstitial.h"
#include "tests/monetization/AdsLayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Ads = Monetization::Runtime::Ads::AdsManager;
using ApplovinInterstitialUnit = Monetization::Runtime::Ads::ApplovinInterstitial;
using Platform::Sdk::SimulationSettings;

// Counts entries equal to the whole text. A load is logged under its call and again with its
// outcome, so a partial match would count one load twice. The log's own Count also matches entries
// that go on after the text, and is used below where that is wanted.
size_t CallsExactly(const Platform::Sdk::CallLog& log, const std::string& call) {
    size_t n = 0;
    for (const std::string& e : log.Entries())
        n += e == call ? 1 : 0;
    return n;
}

// Tells whether the manager's pacing time for interstitials is over. Tests wait for it before a
// request, since an earlier one does not reach the networks. The comparison is strict, so the
// exact moment still counts as waiting.
bool PacingPassed() {
    return Engine::Time::TimeSinceStart() > Ads::InterstitialTimer;
}

// Follows the start times of MAX's loads through seven failures, one advertisement, one more
// failure and a last load, and checks the gaps between them.
TEST(ApplovinInterstitialRetry, FailedLoadsWaitTwoFourEightUpToSixtyFourSecondsAndASuccessStartsAgain) {
    AdsLayerGame g({.world = [](SimulationSettings& s) {
        // The script is used one entry per load: seven failures, the advertisement of the eighth
        // load, the failure after closing, and the load that follows the restarted wait.
        s.max.interstitial.fill = {"no-fill", "no-fill", "no-fill", "no-fill", "no-fill",
                                   "no-fill", "no-fill", "ad",      "no-fill", "ad"};
        s.max.interstitial.latency = 0.1;
        s.max.interstitial.watchSeconds = 0.5;
        // AdMob never fills, so the advertisement shown further down has to be MAX's.
        s.admob.interstitial.fill = {"no-fill"};
    }});
    const std::string load = std::string("load interstitial ") + AdsLayerGame::MaxInterstitial;
    std::vector<double> loads;
    // Appends the current time for loads logged since the last call. The log itself is not asked
    // for times, so this has to run on each frame, as it does inside the RunUntil conditions. If
    // it were called late, the recorded start would be late as well.
    auto track = [&] {
        const size_t n = CallsExactly(g.Sdks().appLovinMax.calls, load);
        while (loads.size() < n)
            loads.push_back(Engine::Time::UnscaledTime());
    };
    // The seven waits add up to 190 s and the seven latencies to 0.7 s, so the eighth load starts
    // after about 190.7 s and fits in the 200 s limit.
    g.RunUntil(
        [&] {
            track();
            return loads.size() >= 8;
        },
        200);
    ASSERT_EQ(loads.size(), 8u) << "seven failures, each retried";
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    // The gap runs from start to start, so it holds the 0.1 s a load takes to fail plus the wait.
    // The first is 2.1 s and the sixth 64.1 s. The tolerance of 0.03 s allows for times being seen
    // at frame steps.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], 0.1 + waits[i], 0.03) << "retry " << i + 1;

    ASSERT_GE(g.RunUntil([] { return Ads::HasInterstitial(); }, 1), 0) << "the eighth load brings an ad";
    Ads::ShowInterstitial("LevelComplete");
    // The press is tried on each frame until it succeeds, because the advertisement has to be
    // watched for 0.5 s before it can be closed.
    ASSERT_GE(g.RunUntil([&] { return g.PressClose(); }, 2), 0);
    g.RunUntil(
        [&] {
            track();
            return loads.size() >= 10;
        },
        10);
    ASSERT_EQ(loads.size(), 10u) << "closing loads the next one, which fails once";
    // Had the failure count survived the success, this gap would be 64.1 s instead of 2.1 s, and
    // the wait above would already have ended without a tenth load.
    EXPECT_NEAR(loads[9] - loads[8], 0.1 + 2, 0.03) << "a success starts the back-off again at 2 s";
}

// With nothing to fill (the shipped NoFill profile), interstitial requests keep coming (the win panel's
// Next, Retry, Home): they wait for the one outstanding load or retry instead of each starting a chain.
TEST(ApplovinInterstitialRetry, RequestsWhileALoadIsOutstandingStartNoChainOfTheirOwn) {
    // The profile is chosen before the game is built, because the game takes its settings from it
    // at construction.
    Platform::Sdk::SimulatedSdks::UseProfileFile(TestGame::SourceDir() / "assets" / "Simulation" /
                                                 "NoFill.json");
    AdsLayerGame g;
    // The choice is static and would outlast this test, so it is cleared as soon as the game
    // exists.
    Platform::Sdk::SimulatedSdks::UseProfileFile({});
    const std::string load = std::string("load interstitial ") + AdsLayerGame::MaxInterstitial;
    std::vector<double> loads;
    auto track = [&] {
        const size_t n = CallsExactly(g.Sdks().appLovinMax.calls, load);
        while (loads.size() < n)
            loads.push_back(Engine::Time::UnscaledTime());
    };
    int requests = 0;
    // The requests are spread over 200 s to meet the chain at different lengths of its back-off. A
    // request that started a load of its own would break the regular gaps checked below.
    for (const double at : {20.0, 21.5, 60.0, 150.0, 200.0}) {
        g.RunUntil(
            [&] {
                track();
                return Engine::Time::UnscaledTime() >= at;
            },
            at);
        ASSERT_TRUE(PacingPassed()) << "the request at " << at << " s reaches the networks";
        Ads::ShowInterstitial("LevelComplete");
        ++requests;
        // Looks at the log straight after the request, so that a load started inside that call
        // would be recorded with its own time.
        track();
    }
    // The condition never holds, so this runs until the clock reads 270 s while still recording
    // loads.
    g.RunUntil(
        [&] {
            track();
            return false;
        },
        270 - Engine::Time::UnscaledTime());
    EXPECT_EQ(requests, 5);
    EXPECT_EQ(g.FullScreenTitle(), "") << "nothing filled";
    // One chain: a load (1 s to fail), then the retry after 2, 4, 8, 16, 32, 64, 64, ... seconds.
    ASSERT_GE(loads.size(), 2u);
    // The gap before the load at index i is the 1 s a load takes to fail plus the delay of retry
    // i. For the first that is 1 + 2 = 3 s, for the second 1 + 4 = 5 s.
    for (size_t i = 1; i < loads.size(); ++i)
        EXPECT_NEAR(loads[i] - loads[i - 1], 1.0 + ApplovinInterstitialUnit::RetryDelay(static_cast<int>(i)),
                    0.03)
            << "load " << i + 1 << " of " << loads.size();
    // Counted from the first load, the starts fall at 0, 3, 8, 17, 34, 67, 132, 197 and 262 s. The
    // tenth would come at 327 s, well past the end.
    EXPECT_EQ(loads.size(), 9u) << "the loads of one chain in 270 s";
}

// Unlike interstitials, a rewarded unit retries a failure once and then stays quiet until a
// request loads again. Finding an advertisement ready grants a new retry. The test goes through
// both halves: two failures at the start, then a success followed by failures.
TEST(ApplovinRewardedRetry, OneRetryPerReadinessSoARunOfFailuresDoesNotLoadForever) {
    AdsLayerGame g({.world = [](SimulationSettings& s) {
        // The last entry serves the later loads too: both the load after closing and its retry
        // fail.
        s.max.rewarded.fill = {"no-fill", "no-fill", "ad", "no-fill"};
        s.max.rewarded.latency = 0.1;
        s.max.rewarded.watchSeconds = 0.5;
        s.admob.rewarded.fill = {"no-fill"};
    }});
    const std::string load = std::string("load rewarded ") + AdsLayerGame::MaxRewarded;
    std::vector<double> loads;
    auto track = [&] {
        const size_t n = CallsExactly(g.Sdks().appLovinMax.calls, load);
        while (loads.size() < n)
            loads.push_back(Engine::Time::UnscaledTime());
        return loads.size();
    };
    g.RunUntil([&] { return track() >= 2; }, 6);
    // Expected to run its full 10 s without a third load. That is far longer than the 2 s retry
    // wait, so a second retry would be seen.
    g.RunUntil([&] { return track() > 2; }, 10);
    ASSERT_EQ(loads.size(), 2u) << "the first failure is retried, the second is not";
    EXPECT_NEAR(loads[1] - loads[0], 0.1 + 2, 0.03) << "the retry waits 2 s";

    Ads::ShowRewarded("SkipLevel", [] {});
    // Checked without running a frame, so the load has to be asked for inside the request itself.
    EXPECT_EQ(track(), 3u) << "a request that finds nothing ready loads again";
    // Asking whether an advertisement is ready also matters for the retry: the unit finds it ready
    // here, which allows the one retry counted after closing.
    ASSERT_GE(g.RunUntil([] { return Ads::HasRewardedAd(); }, 1), 0) << "and brings an ad";
    Ads::ShowRewarded("SkipLevel", [] {});
    ASSERT_GE(g.RunUntil([&] { return g.PressClose(); }, 2), 0);
    // The fourth load starts on closing and the fifth 2.1 s later. A sixth would end this early
    // and fail the count below.
    g.RunUntil([&] { return track() > 5; }, 10);
    ASSERT_EQ(loads.size(), 5u) << "closed: a load that fails, then one retry, since the ad was found ready";
    EXPECT_NEAR(loads[4] - loads[3], 0.1 + 2, 0.03);
}

TEST(AdNetworkAppLovin, TheStartLogsWhatMaxReported) {
    // The inputs are what MAX reports at its start, and the wanted texts are the log line and the
    // analytics event that must follow from them.
    struct Case {
        bool success;
        const char* country;
        const char* wantLog;
        const char* wantEvent;
    };
    for (const Case& c :
         {Case{true, "US", "[Applovin] Successfully Initialized",
               R"({"Applovin":{"Initialized":true,"CountryFound":true}})"},
          Case{false, "", "[Applovin] Initialization finished, but MAX reports it is not initialized",
               R"({"Applovin":{"Initialized":false,"CountryFound":false}})"}}) {
        // Built before the game so that it catches the lines logged during startup.
        LogCapture log;
        AdsLayerGame g({.world = [&](SimulationSettings& s) {
            s.max.initSuccess = c.success;
            s.max.countryCode = c.country;
        }});
        // The network counts as initialized even when MAX reports no success. Otherwise the second
        // case would stop here, as the start is considered finished either way.
        ASSERT_GE(g.RunUntil([&] { return g.Initialized(0); }, 4), 0) << c.wantLog;
        EXPECT_TRUE(log.Contains(c.wantLog)) << c.wantLog;
        // Also makes sure that the success line is absent in the failing case.
        EXPECT_EQ(log.Contains("Successfully Initialized"), c.success) << c.wantLog;
        EXPECT_TRUE(
            g.Sdks().appMetrica.calls.Contains(std::string("reportEvent Monetization ") + c.wantEvent))
            << c.wantEvent;
    }
}

// Shows one advertisement per network and format, then checks the same impression at Firebase,
// Adjust and AppMetrica, where the fields have different orders and layouts.
TEST(AdsRevenue, EveryPaidImpressionReachesTheAnalyticsServicesWithItsFields) {
    // The adjust source is a name of its own, separate from the platform: the same AdMob
    // impression is "Admob" for Firebase and "admob_sdk" for Adjust.
    struct Case {
        const char* name;
        bool maxServes;
        std::function<void()> show;
        const char* format;
        const char* platform;
        const char* source;
        const char* unit;
        double value;
        const char* placement;
        const char* adjustSource;
    };
    auto interstitial = [] { Ads::ShowInterstitial("LevelComplete"); };
    auto banner = [] { Ads::ShowBanner(); };
    // AdMob reports millionths, here 1500. The expected value divides in float and then widens,
    // because the result differs in its low bits from the double 0.0015 and the value is compared
    // exactly.
    const Case cases[] = {
        {"MAX interstitial", true, interstitial, "Interstitial", "AppLovin", "Mintegral",
         AdsLayerGame::MaxInterstitial, 0.0025, "LevelComplete", "applovin_max_sdk"},
        {"AdMob interstitial", false, interstitial, "Interstitial", "Admob", "Admob_Native",
         AdsLayerGame::AdmobInterstitial, static_cast<double>(1500.0f / 1000000.0f), "LevelComplete",
         "admob_sdk"},
        {"MAX banner", true, banner, "Banner", "AppLovin", "Mintegral", AdsLayerGame::MaxBanner, 0.0025,
         "adaptive", "applovin_max_sdk"},
        {"AdMob banner", false, banner, "Banner", "Admob", "Admob_Native", AdsLayerGame::AdmobBanner,
         static_cast<double>(1500.0f / 1000000.0f), "none", "admob_sdk"},
    };
    for (const Case& c : cases) {
        AdsLayerGame g({.world =
                            [&](SimulationSettings& s) {
                                // When AdMob should serve, MAX gets no fill for both formats. When
                                // MAX should serve, AdMob is left alone, since MAX goes first.
                                for (auto* f : {&s.max.interstitial, &s.max.banner}) {
                                    f->networkName = "Mintegral";
                                    if (!c.maxServes) f->fill = {"no-fill"};
                                }
                            },
                        .nextInterstitialDelay = 1});
        // Waits for both networks, the pacing time and a loaded interstitial in the serving unit
        // before the one call to show. The banner cases wait for the same things, which does them
        // no harm.
        ASSERT_GE(g.RunUntil(
                      [&] {
                          return g.Initialized(0) && g.Initialized(1) && PacingPassed() &&
                                 g.UnitOf<Monetization::Runtime::Ads::IntersitialAdUnit>(c.maxServes ? 0 : 1)
                                     ->HasInterstitial(false);
                      },
                      6),
                  0)
            << c.name;
        c.show();
        // Gives the parameters of the first impression event, or an empty list while there is
        // none. The wait below relies on that empty list.
        auto impression = [&]() -> std::vector<Monetization::Runtime::Bridge::FirebaseParameter> {
            for (const auto& e : g.Sdks().firebaseAnalytics.Events())
                if (e.name == "ad_impression") return e.parameters;
            return {};
        };
        ASSERT_GE(g.RunUntil([&] { return !impression().empty(); }, 3), 0) << c.name;
        const auto parameters = impression();
        ASSERT_EQ(parameters.size(), 7u) << c.name;
        const std::pair<const char*, std::string> texts[] = {
            {"ad_platform", c.platform}, {"ad_source", c.source}, {"ad_unit_name", c.unit},
            {"ad_format", c.format},     {"currency", "USD"},     {"ad_placement", c.placement}};
        // The order is part of the check. It also puts the value at index 4, where it is read
        // further down.
        const char* order[] = {"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                               "value",       "currency",  "ad_placement"};
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(parameters[i].name, order[i]) << c.name << ": parameter " << i;
        for (const auto& [name, text] : texts)
            for (const auto& p : parameters)
                if (p.name == name) {
                    // Asking the variant for a string throws if the field was sent as a number, so
                    // the type is checked along with the text.
                    EXPECT_EQ(std::get<std::string>(p.value), text) << c.name << ": " << name;
                }
        EXPECT_EQ(std::get<double>(parameters[4].value), c.value) << c.name << ": the value, exactly";
        // Formats with the shortest digits that give back the same double. MAX's value prints as
        // 0.0025, while AdMob's widened float prints with more digits than 0.0015.
        const std::string revenue = fmt::format("{}", c.value);
        EXPECT_TRUE(g.Sdks().adjust.calls.Contains(
            fmt::format("trackAdRevenue {} {} USD placement {} network {} unit {}", c.adjustSource, revenue,
                        c.placement, c.source, c.unit)))
            << c.name;
        // Doubled braces stand for single ones in the format string, so the payload reads as a
        // small JSON object whose value is the platform name.
        EXPECT_TRUE(g.Sdks().appMetrica.calls.Contains(
            fmt::format(R"(reportAdRevenue {} {} USD {} unit {} placement {} payload {{"5.1.1":"{}"}})",
                        c.format, revenue, c.source, c.unit, c.placement, c.platform)))
            << c.name;
    }
}

// An app-open hides the banner before it is shown. If the show then fails, there is no closing to
// bring the banner back, so the failure itself has to do it. Both networks are checked.
TEST(AdsAppOpen, BannersComeBackWhenAnAppOpenFailsToShow) {
    struct Case {
        const char* network;
        bool maxServes;
        const char* wantBanner;
    };
    for (const Case& c :
         {Case{"MAX", true, "Test Ad: MAX Banner"}, Case{"AdMob", false, "Test Ad: AdMob Banner"}}) {
        AdsLayerGame g({.world = [&](SimulationSettings& s) {
            s.max.appOpen.showFails = s.admob.appOpen.showFails = true;
            // For the AdMob case MAX must lack both formats. With just one missing, the banner and
            // the app-open would come from different networks.
            if (!c.maxServes) s.max.appOpen.fill = s.max.banner.fill = {"no-fill"};
        }});
        ASSERT_GE(g.RunUntil([&] { return g.Initialized(0) && g.Initialized(1); }, 4), 0) << c.network;
        Ads::ShowBanner();
        ASSERT_GE(g.RunUntil([&] { return g.PanelShown(c.wantBanner); }, 6), 0) << c.network;
        // App-opens have a pacing time of their own, and a resume before it has passed would not
        // ask for one.
        ASSERT_GE(g.RunUntil([] { return Engine::Time::TimeSinceStart() > Ads::AppOpenTimer; }, 10), 0);
        // Pausing and resuming is what makes the manager ask for an app-open.
        g.game->GetRuntime().SetPaused(true);
        g.game->GetRuntime().SetPaused(false);
        // Checked before another frame runs, so the banner has to be hidden during the resume
        // itself.
        EXPECT_FALSE(g.PanelShown(c.wantBanner)) << c.network << ": hidden for the app-open";
        ASSERT_GE(g.RunUntil([&] { return g.PanelShown(c.wantBanner); }, 2), 0)
            << c.network << ": the failed show gives the banner back";
        // Hiding for an app-open must leave this flag alone, because it records what the game
        // asked for and not what is on screen.
        EXPECT_TRUE(Ads::BannerStatus) << c.network << ": the game's wish is kept";
        EXPECT_EQ(g.FullScreenTitle(), "") << c.network;
    }
}

TEST(ApplovinBanner, AFailedBannerHandsOverAtOnceAndReloadsOnlyAfterTheBackOff) {
    LogCapture log;
    AdsLayerGame g({.world = [](SimulationSettings& s) {
        s.max.banner.fill = {"no-fill"};
        s.max.banner.latency = 0.1;
    }});
    // The banner is asked for as soon as the advertising layer starts, so the request comes in
    // while MAX's first banner load is still to fail.
    ASSERT_GE(g.RunUntil([&] { return log.Contains("[SDK] Initializing Ads"); }, 3), 0);
    Ads::ShowBanner();
    g.RunSeconds(20);
    EXPECT_TRUE(g.PanelShown("Test Ad: AdMob Banner")) << "AdMob's banner takes over";
    // With 0.1 s per failure, the loads start about 0, 2.1, 6.2 and 14.3 s after creation. The
    // next would come 16.1 s later, at about 30.4 s, outside the 20 s run.
    EXPECT_EQ(CallsExactly(g.Sdks().appLovinMax.calls, std::string("load banner ") + AdsLayerGame::MaxBanner),
              4u)
        << "the load at creation, then after 2, 4 and 8 s; never back to back";
}

// Showing AdMob's banner would normally go with calls to MAX's. With MAX never started, such calls
// must be held back before they reach the SDK.
TEST(ApplovinBanner, AnUninitialisedNetworkIsNotAskedToHideItsBanner) {
    AdsLayerGame g({.world = [](SimulationSettings& s) { s.max.initializes = false; }});
    ASSERT_GE(g.RunUntil([&] { return g.Initialized(1); }, 4), 0);
    Ads::ShowBanner();
    ASSERT_GE(g.RunUntil([&] { return g.PanelShown("Test Ad: AdMob Banner"); }, 4), 0);
    EXPECT_FALSE(g.Initialized(0));
    for (const char* call : {"hide banner", "show banner", "load banner"})
        EXPECT_EQ(g.Sdks().appLovinMax.calls.Count(call), 0u) << call << ": nothing reaches MAX";
}

// AdMob has no timed retry. A failed load stays failed until a request to show finds nothing
// ready, and that request reads the consent again for its new load.
TEST(AdmobInterstitial, AFailedLoadIsRetriedByTheNextShowWithTheConsentOfThatMoment) {
    AdsLayerGame g({.world =
                        [](SimulationSettings& s) {
                            s.max.interstitial.fill = {"no-fill"};
                            s.admob.interstitial.fill = {"no-fill", "ad"};
                        },
                    .nextInterstitialDelay = 1});
    // The first text matches the requests, which carry the consent as npa=0 or npa=1. The second
    // matches the outcome, which has no such field, so the counts below see requests alone.
    const std::string load = std::string("load interstitial ") + AdsLayerGame::AdmobInterstitial + " npa=";
    const std::string failed =
        std::string("load interstitial ") + AdsLayerGame::AdmobInterstitial + " failed";
    ASSERT_GE(g.RunUntil([&] { return g.Sdks().adMob.calls.Contains(failed) && PacingPassed(); }, 6), 0);
    EXPECT_EQ(g.Sdks().adMob.calls.Count(load + "0"), 1u) << "the first load, personalised";
    EXPECT_FALSE(Ads::HasInterstitial());
    EXPECT_EQ(g.Sdks().adMob.calls.Count(load), 1u) << "a readiness check alone does not load";

    // Changed between the two loads: a unit that kept the consent of its first load would send
    // npa=0 again.
    g.game->Settings().SetInt("ZelPrefs_PersonalizedAds", 0);
    Ads::ShowInterstitial("LevelComplete");
    EXPECT_EQ(g.FullScreenTitle(), "") << "nothing loaded yet";
    // Checked without running a frame, so the show that finds nothing has to start the load before
    // it returns.
    EXPECT_EQ(g.Sdks().adMob.calls.Count(load + "1"), 1u) << "the show asks for a new load, not personalised";
    ASSERT_GE(g.RunUntil([] { return Ads::HasInterstitial(); }, 3), 0);
    Ads::ShowInterstitial("LevelComplete");
    EXPECT_EQ(g.FullScreenTitle(), "Test Ad: AdMob Interstitial");
}

// With test ads on, AdMob's configured units are replaced as a whole table, so an app-open unit
// that is configured but missing from the demo table is dropped too. MAX keeps its units and
// registers the device for tests instead.
TEST(AdsConfiguration, TestAdsGiveAdmobThePublishedDemoUnitsAndNoAppOpen) {
    const std::string units = R"({"TestAds": true, "Applovin": {"AdUnitsInfo": [{"AdType": "Interstitial",
        "AdUnitId": "0a1b2c3d4e5f6001"}]}, "Admob": {"AdUnitsInfo": [{"AdType": "Interstitial",
        "AdUnitId": "configured-interstitial"}, {"AdType": "AppOpen", "AdUnitId": "configured-app-open"}]}})";
    // The configuration is handed to the game as a file before it starts, because the networks
    // begin loading from it during startup.
    AdsLayerGame g({.files = {{"Configurations/AdUnitsSettings.json", units}}});
    ASSERT_GE(g.RunUntil([&] { return g.Initialized(0) && g.Initialized(1); }, 4), 0);
    const auto& admob = g.Sdks().adMob.calls;
    EXPECT_TRUE(admob.Contains("load interstitial ca-app-pub-3940256099942544/1033173712"))
        << "the demo interstitial from the test-ads asset";
    EXPECT_TRUE(admob.Contains("load rewarded ca-app-pub-3940256099942544/5224354917"));
    EXPECT_FALSE(admob.Contains("load interstitial configured-interstitial"))
        << "the configured entry is unused";
    EXPECT_FALSE(admob.Contains("load app-open")) << "the demo table has no app-open unit";
    EXPECT_TRUE(g.Sdks().appLovinMax.calls.Contains("setTestDeviceAdvertisingIdentifiers 1"))
        << "MAX registers this device";
    EXPECT_TRUE(g.Sdks().appLovinMax.calls.Contains("load interstitial 0a1b2c3d4e5f6001"))
        << "MAX keeps its configured units";
}

TEST(ApplovinMRec, ShowsAtItsCustomPointAndIsCreatedAnewAfterADestroy) {
    LogCapture log;
    // Only MAX has an MRec unit here, so the manager has to cope with a network that lacks the
    // format.
    const std::string units =
        R"({"BannerSettings": {"MrecPosition": "Custom", "MrecCustomPosition": [10, 20]},
        "Applovin": {"AdUnitsInfo": [{"AdType": "MRec", "AdUnitId": "mrec-1"}]},
        "Admob": {"AdUnitsInfo": [{"AdType": "Banner", "AdUnitId": "banner-1"}]}})";
    AdsLayerGame g({.files = {{"Configurations/AdUnitsSettings.json", units}}});
    ASSERT_GE(g.RunUntil([&] { return g.Initialized(0) && g.Initialized(1); }, 4), 0);
    Ads::ShowMRec();
    ASSERT_GE(g.RunUntil([&] { return g.PanelShown("Test Ad: MAX MRec"); }, 3), 0) << "shown once loaded";
    // The point is logged with six decimals, so the configured 10 and 20 appear in that form.
    EXPECT_TRUE(g.Sdks().appLovinMax.calls.Contains("create mrec mrec-1 at 10.000000,20.000000"));
    EXPECT_TRUE(log.Contains("No ad found for type : Monetization::Runtime::Ads::MRecAdUnit"))
        << "AdMob has no MRec unit";

    Ads::DestroyMRec();
    // The panel is looked for after one frame, which gives the destroy time to take effect on
    // screen.
    g.game->Frames(1);
    EXPECT_FALSE(g.PanelShown("Test Ad: MAX MRec"));
    // The same call as the first time has to notice that the view is gone and create and load a
    // new one.
    Ads::ShowMRec();
    ASSERT_GE(g.RunUntil([&] { return g.PanelShown("Test Ad: MAX MRec"); }, 3), 0)
        << "created and loaded again";
    // Matches by the beginning of the entry, since the position follows the unit. The two are the
    // first creation and the one after the destroy.
    EXPECT_EQ(g.Sdks().appLovinMax.calls.Count("create mrec mrec-1"), 2u);
    Ads::HideMRec();
    EXPECT_FALSE(g.PanelShown("Test Ad: MAX MRec"));
}

}  // namespace
}  // namespace Testing
