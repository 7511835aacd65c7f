// The facade the game calls: the older list events, nested and escaped, in each network's own form; the
// privacy acceptance handlers; the dispatcher and remote values passed through.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "monetization/Services/Analytics.h"
#include "monetization/Services/Dispatcher.h"
#include "monetization/Services/Internet.h"
#include "monetization/Services/Remote.h"
#include "monetization/Services/SDK.h"
#include "tests/monetization/LayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Monetization::Runtime::MonetizationServices;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void SendList(const std::string& name, const std::vector<std::string>& entries) {
    MonetizationServices::Analytics::SendAppMetricaEvent(name, entries);
}
#pragma GCC diagnostic pop

TEST(ServicesAnalytics, ListEventsReachEachNetworkInItsForm) {
    LogCapture log;
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    // Remote values become ready after Firebase does, so waiting for this line means the events
    // below go to a started network.
    ASSERT_GE(g.RunUntil([&] { return log.Contains("RemoteConfig data loaded and ready for use."); }, 3), 0);
    struct Case {
        std::vector<std::string> entries;
        const char* appMetrica;
        const char* firebaseText;  // the first parameter's text
    };
    // The last entry is the value and the ones before it are nested keys. AppMetrica gets the
    // whole tree, while Firebase gets only what lies under the first entry, as text: Level_4,
    // Step2, Cut becomes {"Step2":"Cut"}. A lone entry is a key with an empty value, and the third
    // case checks that quotes and backslashes are escaped.
    const Case cases[] = {
        {{"Level_4", "Step2", "Cut"},
         R"(reportEvent GameData {"Level_4":{"Step2":"Cut"}})",
         R"({"Step2":"Cut"})"},
        {{"Start"}, R"(reportEvent GameData {"Start":""})", ""},
        {{"Level_1", "Say \"hi\"", "back\\slash"},
         R"(reportEvent GameData {"Level_1":{"Say \"hi\"":"back\\slash"}})",
         R"({"Say \"hi\"":"back\\slash"})"},
    };
    // Drops the start-up messages, so the final check on the log covers only these events.
    log.Clear();
    for (const Case& c : cases) {
        SendList("GameData", c.entries);
        EXPECT_TRUE(g.Sdks().appMetrica.calls.Contains(c.appMetrica)) << c.appMetrica;
        // Earlier events stay in the list, so the newest one is the one just sent.
        const auto sent = g.Sdks().firebaseAnalytics.Events().back();
        EXPECT_EQ(sent.name, "GameData");
        ASSERT_EQ(sent.parameters.size(), 1u) << c.appMetrica << ": the nested object is a text, not skipped";
        // std::get throws if the parameter holds another type, so this also pins the value as
        // text.
        EXPECT_EQ(std::get<std::string>(sent.parameters[0].value), c.firebaseText) << c.appMetrica;
    }
    EXPECT_FALSE(log.Contains("is a dictionary")) << "nothing is dropped on the way";
}

TEST(ServicesSdk, AHandlerAddedAfterAcceptanceRunsAtOnceAndIsNotKept) {
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    int runs = 0;
    // Zero is the result when the handler has already run and nothing was stored.
    EXPECT_EQ(MonetizationServices::SDK::AddOnPolicyAccepted([&] { ++runs; }), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Monetization::Runtime::Consent::PrivacyPolicyPanel::WaitingHandlers(), 0u);
}

TEST(ServicesPassThrough, DispatcherInternetAndRemoteValues) {
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    int ran = 0;
    MonetizationServices::Dispatcher::Add([&] { ++ran; });
    EXPECT_EQ(ran, 0) << "never inside the call";
    g.game->Frames(2);
    // Exactly one run after two frames also shows that the action is not repeated.
    EXPECT_EQ(ran, 1);

    MonetizationServices::Remote::AddOrUpdateValue("FacadeProbe", std::string("x"));
    EXPECT_EQ(MonetizationServices::Remote::GetRemoteValue<std::string>("FacadeProbe").Value, "x");

    EXPECT_TRUE(MonetizationServices::Internet::IsAvaialble());
    g.SetOnline(false);
    EXPECT_FALSE(MonetizationServices::Internet::IsAvaialble());
}

}  // namespace
}  // namespace Testing
