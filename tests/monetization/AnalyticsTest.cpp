// Analytics: revenue records as each outside service receives them, the revenue-threshold campaign with
// its stored running sum, parameter conversion and the JSON of list parameters.

#include <fstream>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "monetization/Analytics/AnalyticsManager.h"
#include "platform/sdk/core/EventsFile.h"
#include "tests/monetization/LayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Monetization::Runtime::Ads::AdFormat;
using Monetization::Runtime::Ads::AdRevenueInfo;
using Monetization::Runtime::Analytics::AnalyticsManager;
using Monetization::Runtime::Analytics::AnalyticsParameters;
using Monetization::Runtime::Analytics::AppMetricaAnalyticsNetwork;

// The layer started, online, with Firebase ready and the campaign switched on remotely.
LayerSetup Ready(std::vector<std::pair<std::string, std::string>> strings = {}) {
    // The caller's strings become stored settings that exist before the layer starts. This is how
    // a test seeds revenue_add; with no argument, no earlier sum is stored.
    return {.files = {{"Simulation/Default.json",
                       R"({"sdk": {"firebase": {"remoteValues": {"Taichi_Enabled": true}}}})"}},
            .ints = {{"ZelPrefs_PrivacyPolicy", 1}},
            .strings = std::move(strings)};
}

// Runs the game until the log reports the remote settings as loaded, with 3 as the limit; a
// negative result from RunUntil means the limit was reached. The log capture has to exist before
// the game does, or the line could be missed. A fatal failure here leaves this helper, not the
// test that called it.
void WaitReady(LayerGame& g, LogCapture& log) {
    ASSERT_GE(g.RunUntil([&] { return log.Contains("RemoteConfig data loaded and ready for use."); }, 3), 0);
}

TEST(AdRevenue, EveryServiceGetsTheRecordInItsOwnForm) {
    LogCapture log;
    LayerGame g(Ready());
    WaitReady(g, log);
    AnalyticsManager::ReportAdRevenue(
        AdRevenueInfo(AdFormat::Rewarded, "AppLovin", "Unity", "unit-7", "USD", 0.02, "ExtraTime"));
    const auto events = g.Sdks().firebaseAnalytics.Events();
    ASSERT_FALSE(events.empty());
    // The revenue of 0.02 stays below the campaign's threshold of 0.15, so no custom_ad_impression
    // is due and the last event is the impression itself.
    const auto& impression = events.back();
    EXPECT_EQ(impression.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : impression.parameters)
        names.push_back(p.name);
    // The order is part of the check, because the next two expectations rely on it: index 3 is
    // ad_format and index 4 is value. std::get also checks the type, since it throws when the
    // variant holds another one.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "value", "currency", "ad_placement"}));
    EXPECT_EQ(std::get<std::string>(impression.parameters[3].value), "Rewarded");
    EXPECT_DOUBLE_EQ(std::get<double>(impression.parameters[4].value), 0.02);
    // The network name AppLovin reaches Adjust as the source applovin_max_sdk, while AppMetrica
    // gets it unchanged inside the payload, next to the version key.
    EXPECT_TRUE(g.Sdks().adjust.calls.Contains(
        "trackAdRevenue applovin_max_sdk 0.02 USD placement ExtraTime network Unity unit unit-7"));
    EXPECT_TRUE(g.Sdks().appMetrica.calls.Contains(
        R"(reportAdRevenue Rewarded 0.02 USD Unity unit unit-7 placement ExtraTime payload {"5.1.1":"AppLovin"})"));

    // What a person sees: one JSON object a line in the data directory.
    int revenueLines = 0;
    for (const std::string& line : Platform::Sdk::EventsFile::ReadLines(
             g.game->DataDirectory() / Platform::Sdk::EventsFile::FileName)) {
        const auto j = nlohmann::json::parse(line);
        // The empty default lets a line without a "call" key count as zero instead of throwing.
        // Firebase's impression has neither of the two call names, so it adds nothing to the
        // count.
        revenueLines +=
            j.value("call", "") == "trackAdRevenue" || j.value("call", "") == "reportAdRevenue" ? 1 : 0;
    }
    EXPECT_EQ(revenueLines, 2) << "Adjust and AppMetrica";
}

TEST(RevenueCampaign, FiresAtTheImpressionThatReachesTheThresholdAndKeepsTheSumAcrossRuns) {
    struct Case {
        const char* name;
        std::string stored;
        int impressions;
        int wantFiredAt;  // 0: not fired
        std::string wantStored;
    };
    // Three 0.05 sum to 0.15000000000000002 in double precision, below the single-precision threshold
    // 0.15 (0.1500000059604645): the fourth one fires.
    const Case cases[] = {
        {"fresh", "0", 4, 4, "0"},
        {"carried over", "0.12", 1, 1, "0"},
        {"not a number", "abc", 3, 0, "0.15000000000000002"},
    };
    // Carried over: 0.12 + 0.05 = 0.17 passes the threshold on the first impression. Not a number:
    // "abc" counts as 0, three impressions add up to 0.15000000000000002, and the sum is stored
    // without firing.
    for (const Case& c : cases) {
        LogCapture log;
        LayerGame g(Ready({{"revenue_add", c.stored}}));
        WaitReady(g, log);
        int firedAt = 0;
        for (int i = 1; i <= c.impressions; ++i) {
            AnalyticsManager::ReportAdRevenue(AdRevenueInfo(AdFormat::Interstitial, "Admob", "Admob_Native",
                                                            "u", "USD", 0.05, "LevelComplete"));
            // The whole event list is searched after each impression, and an event found once is
            // found again on later passes. The test for firedAt == 0 therefore keeps the first
            // impression that fired.
            for (const auto& e : g.Sdks().firebaseAnalytics.Events())
                if (e.name == "custom_ad_impression" && firedAt == 0) firedAt = i;
        }
        EXPECT_EQ(firedAt, c.wantFiredAt) << c.name;
        // Firing stores "0", not what was left above the threshold: the carried-over case does not
        // keep 0.02.
        EXPECT_EQ(g.game->Settings().GetString("revenue_add"), c.wantStored) << c.name;
        if (c.wantFiredAt) {
            EXPECT_TRUE(
                g.Sdks().appMetrica.calls.Contains(R"(reportEvent Monetization {"custom_ad_impression":")"))
                << c.name;
        }
    }
}

TEST(RevenueCampaign, IgnoresRevenueWhileSwitchedOffOrBeforeFirebaseIsReady) {
    LogCapture log;
    // No simulation file is given here, so Taichi_Enabled keeps its default. A single report of
    // 0.5 is already above the threshold, and the test asks that the key is not even created.
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    AnalyticsManager::ReportAdRevenue(
        AdRevenueInfo(AdFormat::Banner, "Admob", "Admob_Native", "u", "USD", 0.5, "b"));
    EXPECT_FALSE(g.game->Settings().HasKey("revenue_add")) << "before Firebase is ready";
    WaitReady(g, log);
    AnalyticsManager::ReportAdRevenue(
        AdRevenueInfo(AdFormat::Banner, "Admob", "Admob_Native", "u", "USD", 0.5, "b"));
    EXPECT_FALSE(g.game->Settings().HasKey("revenue_add")) << "Taichi_Enabled is false by default";
}

TEST(AnalyticsEvents, FirebaseGetsTypedParametersAndAppMetricaOneJsonObject) {
    LogCapture log;
    LayerGame g(Ready());
    WaitReady(g, log);
    // The parameters keep the order in which they are added, and both the indices 0 to 2 and the
    // expected JSON text below depend on that.
    AnalyticsParameters p = AnalyticsParameters::object();
    p["count"] = 3;
    p["name"] = "Pie";
    p["ratio"] = 0.5f;
    p["nested"] = {{"a", 1}};
    AnalyticsManager::SendEvent("Extras", p);
    const auto sent = g.Sdks().firebaseAnalytics.Events().back();
    ASSERT_EQ(sent.parameters.size(), 3u) << "the nested dictionary is skipped";
    EXPECT_TRUE(std::holds_alternative<int64_t>(sent.parameters[0].value));
    EXPECT_TRUE(std::holds_alternative<std::string>(sent.parameters[1].value));
    EXPECT_TRUE(std::holds_alternative<double>(sent.parameters[2].value));
    EXPECT_TRUE(log.Contains("Parameter 'nested' is a dictionary, and will be ignored."));
    EXPECT_TRUE(g.Sdks().appMetrica.calls.Contains(
        R"(reportEvent Extras {"count":3,"name":"Pie","ratio":0.5,"nested":{"a":1}})"));
    // Firebase drops this name when it comes through SendEvent, so its last event is still Extras,
    // while AppMetrica receives the event without parameters.
    AnalyticsManager::SendEvent("ad_impression");
    EXPECT_NE(g.Sdks().firebaseAnalytics.Events().back().name, "ad_impression") << "reserved for revenue";
    EXPECT_TRUE(g.Sdks().appMetrica.calls.Contains("reportEvent ad_impression"));
}

TEST(AnalyticsEvents, ListParametersBecomeNestedJsonWithEveryEntryEscaped) {
    struct Case {
        std::vector<std::string> entries;
        std::string want;
    };
    const Case cases[] = {
        {{"Level_1", "Step1", "Done"}, R"({"Level_1":{"Step1":"Done"}})"},
        {{"Level_1", "Done"}, R"({"Level_1":"Done"})"},
        {{"Done"}, R"("Done")"},
        {{"Say \"hi\"", "back\\slash"}, R"({"Say \"hi\"":"back\\slash"})"},
        {{}, ""},
    };
    // The last entry is the value and those before it are keys, nested from left to right. A
    // single entry gives a bare JSON string, and an empty list gives empty text rather than an
    // empty object.
    for (const Case& c : cases)
        EXPECT_EQ(AppMetricaAnalyticsNetwork::GetJsonFromParams(c.entries), c.want) << c.want;
}

}  // namespace
}  // namespace Testing
