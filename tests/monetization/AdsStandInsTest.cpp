// The advertising SDK stand-ins on their own: what the profile's "admob" and "max" members say, results
// that never arrive inside the call that asked, and calls that must do nothing.

#include <algorithm>

#include <gtest/gtest.h>

#include "monetization/Bridge/OutsideSdks.h"
#include "platform/sdk/admob/AdMobStandIn.h"
#include "platform/sdk/applovin/AppLovinMaxStandIn.h"
#include "tests/monetization/AdsLayerGame.h"

namespace Testing {
namespace {

namespace Bridge = Monetization::Runtime::Bridge;
using Platform::Sdk::SimulationSettings;

// Read returns false on a bad value and puts the reason in its second argument. The first half
// reads one profile with a value of many kinds and checks what was stored. The second half feeds
// profiles with one wrong value apiece and checks that the reason names the member.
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
    // The comparison is exact, so 0.02 has to survive as a double. A detour through float would
    // change its low bits and fail here.
    EXPECT_EQ(s.max.rewarded.paid, 0.02);
    EXPECT_EQ(s.max.rewarded.networkName, "Mintegral");
    EXPECT_EQ(s.max.rewarded.rewardType, "gems");
    EXPECT_EQ(s.max.rewarded.rewardAmount, 3);
    EXPECT_EQ(s.max.mrec.refreshSeconds, 0);

    // The text is a whole profile, and the member is the dotted path that the error message has to
    // contain.
    struct Case {
        const char* text;
        const char* member;
    };
    // The wrong values cover a wrong type, an unknown word, an empty list and two amounts out of
    // range. For the amounts the expected path stops at the reward object, and since it is
    // searched as a substring, a message that goes on to name the amount passes too.
    for (const Case& c :
         {Case{R"({"sdk": {"admob": {"banner": {"latency": "soon"}}}})", "sdk.admob.banner.latency"},
          Case{R"({"sdk": {"max": {"interstitial": {"show": "opened"}}}})", "sdk.max.interstitial.show"},
          Case{R"({"sdk": {"admob": {"appOpen": {"fill": []}}}})", "sdk.admob.appOpen.fill"},
          // Out of range, never converted with undefined behaviour.
          Case{R"({"sdk": {"max": {"rewarded": {"reward": {"amount": 1e30}}}}})", "sdk.max.rewarded.reward"},
          Case{R"({"sdk": {"admob": {"rewarded": {"reward": {"amount": -4}}}}})",
               "sdk.admob.rewarded.reward"}}) {
        // A fresh object per case keeps one rejected profile from influencing the next.
        SimulationSettings bad;
        std::string why;
        EXPECT_FALSE(bad.Read(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.member), std::string::npos) << c.text << " gave: " << why;
    }
}

// An unknown member does not make Read fail. It still returns true and lists the dotted paths in
// the optional third argument, so a misspelling can be reported without losing the rest of the
// profile.
TEST(AdsStandInProfile, MembersNoReaderKnowsAreNamedByTheirPath) {
    SimulationSettings s;
    std::string problem;
    std::vector<std::string> unknown;
    ASSERT_TRUE(s.Read(R"({"sdk": {"delivery": "frames", "admob": {"banner": {"fil": "ad", "latency": 1},
        "interstital": {}}, "max": {"rewarded": {"reward": {"label": "gems", "type": "x"}}},
        "firebase": {"remoteValues": {"AnyKey": 1}}, "umpp": {}}})",
                       problem, &unknown))
        << problem;
    // Sorting makes the comparison independent of the order in which the reader comes across the
    // members. The expected list below is therefore written in alphabetical order.
    std::sort(unknown.begin(), unknown.end());
    EXPECT_EQ(unknown, (std::vector<std::string>{"sdk.admob.banner.fil", "sdk.admob.interstital",
                                                 "sdk.max.rewarded.reward.type", "sdk.umpp"}))
        << "served remote values are free; every other member is known or named";
    EXPECT_EQ(s.admob.banner.latency, 1) << "the known members are still read";
}

// Goes through three stages in order: calls before any start, a start that the profile holds back,
// and loads after a successful start. The world hook turns both networks off, so the game's own
// startup cannot initialize them first.
TEST(AdsStandIns, ResultsNeverArriveInsideTheCallAndBadCallsDoNothing) {
    AdsLayerGame g({.world = [](SimulationSettings& s) { s.max.initializes = s.admob.initializes = false; }});
    g.game->Frames(1);
    Bridge::IAdMobSdk& admob = Bridge::OutsideSdks::AdMob();
    Bridge::IAppLovinMaxSdk& max = Bridge::OutsideSdks::AppLovinMax();
    int answers = 0;
    // Counts successes and failures alike, because the test cares whether an answer came and not
    // what it said. It captures the counter by reference, so that counter must outlive pending
    // loads.
    auto count = [&](std::shared_ptr<Bridge::IAdMobFullScreenAd>, std::optional<Bridge::AdMobLoadAdError>) {
        ++answers;
    };
    admob.LoadInterstitial("unit-1", {}, count);
    max.Load(Bridge::MaxAdFormat::Interstitial, "unit-2");
    max.HideBanner("unit-3");
    // Two simulated seconds give a late answer time to turn up, so the zero below covers more than
    // the moment of the call.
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
    // The settings are changed while the game runs, and Initialize is called again because the
    // first call was made with the profile still holding the start back.
    g.Sdks().Context().settings.admob.initializes = true;
    admob.Initialize([&](const Bridge::AdMobInitializationStatus&) { started = true; });
    // RunUntil gives zero or more when the condition came true within the limit in seconds, which
    // is what the assertion checks.
    ASSERT_GE(g.RunUntil([&] { return started; }, 1), 0);
    // Both loads share one counter, so a total of one after the run means that exactly one of them
    // was answered.
    admob.LoadInterstitial("", {}, count);
    admob.LoadInterstitial("unit-1", {}, count);
    EXPECT_EQ(answers, 0) << "never inside the call";
    g.RunSeconds(2);
    EXPECT_EQ(answers, 1) << "the empty identifier gets no answer, the other one does";
    EXPECT_TRUE(g.Sdks().adMob.calls.Contains("load interstitial  ignored: empty ad unit id"));
}

// Without a connection an outside network cannot load: both stand-ins fail the load with their network
// error, and the entry of the fill script it would have used is still there for the next load online.
TEST(AdsStandIns, OfflineALoadFailsWithTheNetworkErrorAndKeepsTheFillScript) {
    using Ads = Monetization::Runtime::Ads::AdsManager;
    // Index 0 is MAX and 1 is AdMob. The network not under test gets a script holding just a
    // failure, so it never has an advertisement to offer in its place.
    for (const size_t serving : {size_t{0}, size_t{1}}) {
        const char* name = serving == 0 ? "MAX" : "AdMob";
        AdsLayerGame g({.world = [&](SimulationSettings& s) {
            s.max.interstitial.fill = serving == 0 ? std::vector<std::string>{"no-fill", "ad"}
                                                   : std::vector<std::string>{"no-fill"};
            s.admob.interstitial.fill = serving == 1 ? std::vector<std::string>{"no-fill", "ad"}
                                                     : std::vector<std::string>{"no-fill"};
            s.max.interstitial.latency = s.admob.interstitial.latency = 0.1;
        }});
        const Platform::Sdk::CallLog& calls =
            serving == 0 ? g.Sdks().appLovinMax.calls : g.Sdks().adMob.calls;
        // Log entries may carry more text between the unit and the outcome, so the searches below
        // match this beginning and a separate ending instead of the whole entry.
        const std::string load =
            std::string("load interstitial ") +
            (serving == 0 ? AdsLayerGame::MaxInterstitial : AdsLayerGame::AdmobInterstitial);
        const std::string networkError = serving == 0 ? Platform::Sdk::AppLovinMaxStandIn::NetworkError
                                                      : Platform::Sdk::AdMobStandIn::NetworkError;
        // Searches the whole log from the start, so it stays true once it has matched. The two
        // waits below can share it because they look for different reasons.
        auto failed = [&](const std::string& why) {
            for (const std::string& e : calls.Entries())
                if (e.starts_with(load) && e.ends_with(" failed: " + why)) return true;
            return false;
        };
        // The two networks word a missing fill differently, in capitals and full stop, and the
        // match is exact.
        ASSERT_GE(g.RunUntil([&] { return failed(serving == 0 ? "No Fill" : "No fill."); }, 4), 0) << name;
        // MAX retries by itself after 2 s; AdMob loads again when a request (past the pacing wait) finds
        // nothing ready.
        if (serving == 1) {
            ASSERT_GE(g.RunUntil([] { return Engine::Time::TimeSinceStart() > Ads::InterstitialTimer; }, 8),
                      0);
        }
        // The connection drops after the first failure and before the next load. For MAX that is
        // inside its 2 s wait, so the automatic retry is the load that meets the network error.
        g.SetOnline(false);
        g.game->Frames(1);
        if (serving == 1) Ads::ShowInterstitial("LevelComplete");
        ASSERT_GE(g.RunUntil([&] { return failed(networkError); }, 4), 0) << name << ": offline";
        EXPECT_EQ(g.FullScreenTitle(), "") << name;

        g.SetOnline(true);
        g.RunSeconds(0.1);
        // For AdMob this request is what starts the online load. MAX may still be waiting out its
        // second back-off of 4 s, which the 20 s limit below leaves room for.
        Ads::ShowInterstitial("LevelComplete");
        bool loaded = false;
        g.RunUntil(
            [&] {
                // The flag keeps its value once set, and it is checked afterwards in place of
                // RunUntil's result.
                for (const std::string& e : calls.Entries())
                    loaded = loaded || (e.starts_with(load) && e.ends_with(" loaded"));
                return loaded;
            },
            20);
        EXPECT_TRUE(loaded) << name << ": online again, the script's advertisement comes";
    }
}

// A banner on screen while the device is offline neither refreshes nor reports a paid impression.
TEST(AdsStandIns, OfflineBannersNeitherRefreshNorEarn) {
    using Ads = Monetization::Runtime::Ads::AdsManager;
    for (const size_t serving : {size_t{0}, size_t{1}}) {
        const char* name = serving == 0 ? "MAX" : "AdMob";
        AdsLayerGame g({.world = [&](SimulationSettings& s) {
            // MAX is given an advertisement or a failure. AdMob's script stays untouched, since
            // its banner appears when MAX has none.
            s.max.banner.fill = {serving == 0 ? "ad" : "no-fill"};
            // A 2 s refresh fits several rounds into the short runs below: about three in 6 s
            // online and four in 9 s offline.
            s.max.banner.refreshSeconds = s.admob.banner.refreshSeconds = 2;
        }});
        const Platform::Sdk::CallLog& calls =
            serving == 0 ? g.Sdks().appLovinMax.calls : g.Sdks().adMob.calls;
        const std::string refresh = std::string("refresh banner ") +
                                    (serving == 0 ? AdsLayerGame::MaxBanner : AdsLayerGame::AdmobBanner);
        auto refreshes = [&] {
            size_t n = 0;
            // Compares the whole entry, so a refresh logged with a failure after it is not counted
            // as a refresh.
            for (const std::string& e : calls.Entries())
                n += e == refresh ? 1 : 0;
            return n;
        };
        // Counts revenue reports as AppMetrica receives them, whichever network they came from.
        auto revenue = [&] { return g.Sdks().appMetrica.calls.Count("reportAdRevenue"); };
        ASSERT_GE(g.RunUntil([&] { return g.Initialized(0) && g.Initialized(1); }, 4), 0) << name;
        Ads::ShowBanner();
        g.RunSeconds(6);
        ASSERT_GT(refreshes(), 0u) << name << ": online the banner refreshes";
        ASSERT_GT(revenue(), 0u) << name;

        g.SetOnline(false);
        // A short run lets work already under way finish before the baseline is taken. Otherwise a
        // report from the last online moment could be counted as an offline one.
        g.RunSeconds(0.05);
        const size_t refreshedBefore = refreshes(), paidBefore = revenue();
        g.RunSeconds(9);
        EXPECT_EQ(refreshes(), refreshedBefore) << name << ": no refresh offline";
        EXPECT_EQ(revenue(), paidBefore) << name << ": no paid impression offline";
        // The timer still goes round offline and its attempts are logged as failures, so the
        // unchanged counts do not come from a refresh that simply stopped.
        EXPECT_TRUE(calls.Contains(refresh + " failed: ")) << name << ": the round fails";

        g.SetOnline(true);
        g.RunSeconds(5);
        EXPECT_GT(refreshes(), refreshedBefore) << name << ": refreshing again online";
        EXPECT_GT(revenue(), paidBefore) << name;
    }
}

}  // namespace
}  // namespace Testing
