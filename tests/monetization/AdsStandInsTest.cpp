// The advertising SDK stand-ins on their own: what the profile's "admob" and "max" members say, results
// that never arrive inside the call that asked, and calls that must do nothing.

#include <algorithm>

#include <gtest/gtest.h>

#include "monetization/Bridge/OutsideSdks.h"
#include "tests/monetization/AdsLayerGame.h"

namespace Testing {
namespace {

namespace Bridge = Monetization::Runtime::Bridge;
using Platform::Sdk::SimulationSettings;

TEST(AdsStandInProfile, TheAdNetworkMembersAreReadAndABadValueIsNamed) {
    SimulationSettings s;
    std::string problem;
    ASSERT_TRUE(s.Read(R"({"sdk": {"admob": {"initializes": false, "interstitial": {"fill": ["no-fill", "ad"],
        "latency": 2.5, "show": "failedToShow", "paidMicros": null}}, "max": {"initSuccess": false,
        "countryCode": "", "rewarded": {"show": "displayFailed", "revenue": 0.02, "networkName": "Mintegral",
        "reward": {"label": "gems", "amount": 3}}, "mrec": {"refreshSeconds": 0}}}})",
                       problem))
        << problem;
    EXPECT_FALSE(s.admob.initializes);
    EXPECT_EQ(s.admob.interstitial.fill, (std::vector<std::string>{"no-fill", "ad"}));
    EXPECT_EQ(s.admob.interstitial.latency, 2.5);
    EXPECT_TRUE(s.admob.interstitial.showFails);
    EXPECT_FALSE(s.admob.interstitial.paid.has_value()) << "null: paid events without a value";
    EXPECT_EQ(s.admob.rewarded.paid, 1500) << "members left out keep their defaults";
    EXPECT_FALSE(s.max.initSuccess);
    EXPECT_EQ(s.max.countryCode, "");
    EXPECT_TRUE(s.max.rewarded.showFails);
    EXPECT_EQ(s.max.rewarded.paid, 0.02);
    EXPECT_EQ(s.max.rewarded.networkName, "Mintegral");
    EXPECT_EQ(s.max.rewarded.rewardType, "gems");
    EXPECT_EQ(s.max.rewarded.rewardAmount, 3);
    EXPECT_EQ(s.max.mrec.refreshSeconds, 0);

    struct Case {
        const char* text;
        const char* member;
    };
    for (const Case& c :
         {Case{R"({"sdk": {"admob": {"banner": {"latency": "soon"}}}})", "sdk.admob.banner.latency"},
          Case{R"({"sdk": {"max": {"interstitial": {"show": "opened"}}}})", "sdk.max.interstitial.show"},
          Case{R"({"sdk": {"admob": {"appOpen": {"fill": []}}}})", "sdk.admob.appOpen.fill"},
          // Out of range, never converted with undefined behaviour.
          Case{R"({"sdk": {"max": {"rewarded": {"reward": {"amount": 1e30}}}}})", "sdk.max.rewarded.reward"},
          Case{R"({"sdk": {"admob": {"rewarded": {"reward": {"amount": -4}}}}})",
               "sdk.admob.rewarded.reward"}}) {
        SimulationSettings bad;
        std::string why;
        EXPECT_FALSE(bad.Read(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.member), std::string::npos) << c.text << " gave: " << why;
    }
}

TEST(AdsStandInProfile, MembersNoReaderKnowsAreNamedByTheirPath) {
    SimulationSettings s;
    std::string problem;
    std::vector<std::string> unknown;
    ASSERT_TRUE(s.Read(R"({"sdk": {"delivery": "frames", "admob": {"banner": {"fil": "ad", "latency": 1},
        "interstital": {}}, "max": {"rewarded": {"reward": {"label": "gems", "type": "x"}}},
        "firebase": {"remoteValues": {"AnyKey": 1}}, "umpp": {}}})",
                       problem, &unknown))
        << problem;
    std::sort(unknown.begin(), unknown.end());
    EXPECT_EQ(unknown, (std::vector<std::string>{"sdk.admob.banner.fil", "sdk.admob.interstital",
                                                 "sdk.max.rewarded.reward.type", "sdk.umpp"}))
        << "served remote values are free; every other member is known or named";
    EXPECT_EQ(s.admob.banner.latency, 1) << "the known members are still read";
}

TEST(AdsStandIns, ResultsNeverArriveInsideTheCallAndBadCallsDoNothing) {
    AdsLayerGame g({.world = [](SimulationSettings& s) { s.max.initializes = s.admob.initializes = false; }});
    g.game->Frames(1);
    Bridge::IAdMobSdk& admob = Bridge::OutsideSdks::AdMob();
    Bridge::IAppLovinMaxSdk& max = Bridge::OutsideSdks::AppLovinMax();
    int answers = 0;
    auto count = [&](std::shared_ptr<Bridge::IAdMobFullScreenAd>, std::optional<Bridge::AdMobLoadAdError>) {
        ++answers;
    };
    admob.LoadInterstitial("unit-1", {}, count);
    max.Load(Bridge::MaxAdFormat::Interstitial, "unit-2");
    max.HideBanner("unit-3");
    g.RunSeconds(2);
    EXPECT_EQ(answers, 0) << "before the SDK has started nothing is loaded";
    EXPECT_TRUE(
        g.Sdks().adMob.calls.Contains("load interstitial unit-1 ignored: the SDK is not initialized"));
    EXPECT_TRUE(
        g.Sdks().appLovinMax.calls.Contains("load interstitial unit-2 ignored: the SDK is not initialized"));
    EXPECT_TRUE(
        g.Sdks().appLovinMax.calls.Contains("hide banner unit-3 ignored: the SDK is not initialized"));

    bool started = false;
    admob.Initialize([&](const Bridge::AdMobInitializationStatus&) { started = true; });
    EXPECT_FALSE(started) << "never inside the call";
    g.game->Frames(1);
    EXPECT_FALSE(started) << "the profile's latency has not passed";
    g.Sdks().Context().settings.admob.initializes = true;
    admob.Initialize([&](const Bridge::AdMobInitializationStatus&) { started = true; });
    ASSERT_GE(g.RunUntil([&] { return started; }, 1), 0);
    admob.LoadInterstitial("", {}, count);
    admob.LoadInterstitial("unit-1", {}, count);
    EXPECT_EQ(answers, 0) << "never inside the call";
    g.RunSeconds(2);
    EXPECT_EQ(answers, 1) << "the empty identifier gets no answer, the other one does";
    EXPECT_TRUE(g.Sdks().adMob.calls.Contains("load interstitial  ignored: empty ad unit id"));
}

}  // namespace
}  // namespace Testing
