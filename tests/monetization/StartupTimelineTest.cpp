// The start-up on the virtual clock: a first launch online, a later launch offline, automatic start-up
// off, and which tickables the persistent component registers.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "monetization/Sdk/MonetizationComponent.h"
#include "monetization/Sdk/MonetizationInitializeOnLoad.h"
#include "platform/sdk/PrivacyPanelDriver.h"
#include "tests/monetization/LayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Monetization::Runtime::Sdk::MonetizationComponent;
using Monetization::Runtime::Sdk::MonetizationInitializeOnLoad;

// These texts are matched against the log to time the steps, so rewording either message makes the
// waits below run out.
constexpr const char* kAdsAsked = "[SDK] Initializing Ads";
constexpr const char* kConsentAsked = "[Consent] GatherConsent";
constexpr double kFrame = 0.01;

bool AnalyticsStarted(LayerGame& g) {
    return g.Sdks().firebaseApp.calls.Contains("checkAndFixDependenciesAsync");
}

TEST(StartupTimeline, FirstLaunchOnlineWaitsForThePolicyThenStartsAnalyticsAdsAndConsent) {
    LogCapture log;
    // No stored values are given, which is what makes this a first launch.
    LayerGame g;
    ASSERT_TRUE(g.started);
    EXPECT_EQ(g.Int("ZelPrefs_SessionCount"), 1) << "the first process start";
    EXPECT_TRUE(log.Contains("[SDK] Session Count : 1"));
    EXPECT_TRUE(log.Contains("[SDK] Initializing ZelMonetization v5.1.1"));
    EXPECT_FALSE(g.Sdks().appMetrica.LastActivation().firstActivationAsUpdate) << "first launch";
    EXPECT_EQ(g.Int("ZelPrefs_PersonalizedAds"), 1) << "personalised until a consent answer exists";
    ASSERT_NE(g.Find("MonetizationObject"), nullptr);

    // Three seconds is longer than the two that the whole sequence takes after acceptance, so a
    // start that ignored the policy would show up here.
    g.RunSeconds(3);
    EXPECT_FALSE(AnalyticsStarted(g)) << "nothing starts before the policy is accepted";
    EXPECT_TRUE(g.Sdks().appMetrica.calls.Contains(R"(reportEvent Monetization {"PrivacyPolicy":"Show"})"));

    ASSERT_TRUE(Platform::Sdk::PrivacyPanelDriver::Accept(*g.game)) << "the accept button is on screen";
    // The zero point for the delays below. The test runs no frame of its own between accepting and
    // the analytics check.
    const double accepted = Engine::Time::UnscaledTime();
    EXPECT_EQ(g.Int("ZelPrefs_PrivacyPolicy"), 1);
    EXPECT_TRUE(AnalyticsStarted(g)) << "analytics start at once after acceptance";
    EXPECT_TRUE(g.Sdks().appMetrica.calls.Contains(R"(reportEvent Monetization {"PrivacyPolicy":"Accept"})"));

    // The result is on the same clock as the acceptance time. If acceptance came at 3.00, ads must
    // be asked for between 3.98 and 4.02, two frames either way.
    const double ads = g.RunUntil([&] { return log.Contains(kAdsAsked); }, 3);
    // Waited for after ads on purpose: if consent came first, this would return at once with a
    // time too early for the two-second check.
    const double consent = g.RunUntil([&] { return log.Contains(kConsentAsked); }, 3);
    EXPECT_NEAR(ads - accepted, 1.0, 2 * kFrame) << "ads about one second after analytics";
    EXPECT_NEAR(consent - accepted, 2.0, 2 * kFrame) << "consent about two seconds after analytics";
    EXPECT_TRUE(log.Contains("[Consent] GatherConsent"));
    EXPECT_TRUE(log.Contains("RemoteConfig data loaded and ready for use."))
        << "Firebase ready, fetched, activated";
}

TEST(StartupTimeline, LaterLaunchOfflineWaitsForTheConnectionAndPollsEverySecond) {
    LogCapture log;
    // The stored count of 3 makes this a later launch, and the start-up raises it to 4. The policy
    // is already accepted, so the connection is the only thing left to wait for.
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}, {"ZelPrefs_SessionCount", 3}}, .online = false});
    EXPECT_EQ(g.Int("ZelPrefs_SessionCount"), 4);
    EXPECT_TRUE(g.Sdks().appMetrica.LastActivation().firstActivationAsUpdate) << "a later launch";
    EXPECT_EQ(g.Find("PrivacyPolicyPanel"), nullptr) << "accepted on an earlier run";
    // Long enough for several one-second polls to find no connection.
    g.RunSeconds(4.5);
    EXPECT_FALSE(AnalyticsStarted(g)) << "offline: the sequence waits";
    EXPECT_FALSE(log.Contains(kAdsAsked));

    g.SetOnline(true);
    // The connection returns at an arbitrary point between two polls, so the wait has only an
    // upper limit: one second plus one frame.
    const double online = Engine::Time::UnscaledTime();
    const double started = g.RunUntil([&] { return AnalyticsStarted(g); }, 2);
    // Needed before the next check, because a negative result from a wait that ran out would pass
    // the upper limit.
    ASSERT_GE(started, 0);
    EXPECT_LE(started - online, 1.0 + kFrame) << "the next poll, within a second";
    const double ads = g.RunUntil([&] { return log.Contains(kAdsAsked); }, 3);
    const double consent = g.RunUntil([&] { return log.Contains(kConsentAsked); }, 3);
    // The delays count from the start of analytics, not from the moment the connection came back.
    EXPECT_NEAR(ads - started, 1.0, 2 * kFrame);
    EXPECT_NEAR(consent - started, 2.0, 2 * kFrame);
}

TEST(StartupTimeline, WithoutAutomaticStartOnlyTheSessionIsCountedUntilTheGameStartsTheLayer) {
    LogCapture log;
    // Policy and connection would both allow a start here, so the setting alone holds it back.
    LayerGame g({.files = {{"Configurations/SDKConfiguration.json", R"({"AutoInitialize": false})"}},
                 .ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    g.RunSeconds(3);
    EXPECT_EQ(g.Int("ZelPrefs_SessionCount"), 1);
    // AppMetrica is activated even with automatic start-up off; only the persistent object and the
    // Firebase start wait for the game.
    EXPECT_TRUE(g.Sdks().appMetrica.calls.Contains("activate"));
    EXPECT_EQ(g.Find("MonetizationObject"), nullptr);
    EXPECT_FALSE(AnalyticsStarted(g));

    EXPECT_TRUE(MonetizationInitializeOnLoad::Initialize()) << "the game starts it";
    // One frame is enough for the object to appear and analytics to start, as neither the policy
    // nor the connection holds them up.
    g.game->Frames(1);
    EXPECT_NE(g.Find("MonetizationObject"), nullptr);
    EXPECT_TRUE(AnalyticsStarted(g));
    EXPECT_FALSE(MonetizationInitializeOnLoad::Initialize()) << "once per process";
    EXPECT_TRUE(log.Contains("[SDK] Initialize was called again"));
    // Gives an object wrongly added by the second call a frame to appear before the components are
    // counted.
    g.game->Frames(1);
    std::vector<MonetizationComponent*> components;
    g.game->World().ForEach<MonetizationComponent>(
        [&](MonetizationComponent& c) { components.push_back(&c); });
    EXPECT_EQ(components.size(), 1u) << "a second call adds no second ticking object";
}

TEST(StartupTimeline, TheInternetMonitorIsTickedOnlyWhenMonitoredAndAllowed) {
    struct Case {
        const char* visibility;
        bool showInternetPopup;
        size_t wantTickables;
    };
    // Two tickables are registered in any of these cases. The third comes only with UpdateLoop and
    // ShowInternetPopup together, and the first two cases each switch off one of those conditions.
    for (const Case& c :
         {Case{"ViaCode", true, 2}, Case{"UpdateLoop", false, 2}, Case{"UpdateLoop", true, 3}}) {
        const std::string internet = std::string(R"({"Visibility": ")") + c.visibility +
                                     R"(", "PanelPath": "Scenes/NoInternetPanel"})";
        const std::string remote =
            std::string(R"({"ShowInternetPopup": )") + (c.showInternetPopup ? "true" : "false") + "}";
        // Both settings are files handed over when the game is built, so each case needs a new
        // game.
        LayerGame g({.files = {{"Configurations/InternetPopupSettings.json", internet},
                               {"Configurations/DefaultRemoteSettings.json", remote}},
                     .ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
        g.game->Frames(2);
        // Stays 0 if no component exists, so a missing object fails the check instead of passing
        // it.
        size_t count = 0;
        g.game->World().ForEach<MonetizationComponent>(
            [&](MonetizationComponent& m) { count = m.tickablesCount; });
        EXPECT_EQ(count, c.wantTickables) << c.visibility << " ShowInternetPopup " << c.showInternetPopup;
    }
}

}  // namespace
}  // namespace Testing
