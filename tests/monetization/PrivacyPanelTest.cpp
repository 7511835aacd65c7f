// The privacy policy panel: handlers waiting for acceptance, the policy link, and the hidden
// diagnostics button the panel brings along.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Consent/Privacy/PrivacyPolicyPanel.h"
#include "platform/sdk/PrivacyPanelDriver.h"
#include "tests/monetization/LayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Monetization::Runtime::Consent::PrivacyPolicyPanel;

TEST(PrivacyPanel, HandlersRunInOrderAtAcceptanceAndLaterOnesAtOnce) {
    LayerGame g;
    std::vector<int> order;
    PrivacyPolicyPanel::AddOnPolicyAccepted([&] { order.push_back(1); });
    const int removed = PrivacyPolicyPanel::AddOnPolicyAccepted([&] { order.push_back(99); });
    PrivacyPolicyPanel::AddOnPolicyAccepted([&] {
        order.push_back(2);
        // Added while the handlers run: accepted by now, so it runs at once.
        PrivacyPolicyPanel::AddOnPolicyAccepted([&] { order.push_back(3); });
    });
    PrivacyPolicyPanel::RemoveOnPolicyAccepted(removed);
    g.game->Frames(1);
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(Platform::Sdk::PrivacyPanelDriver::Accept(*g.game));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Platform::Sdk::PrivacyPanelDriver::Accept(*g.game)) << "the panel's canvas is off";
    bool late = false;
    PrivacyPolicyPanel::AddOnPolicyAccepted([&] { late = true; });
    EXPECT_TRUE(late) << "a handler added after acceptance runs at once";
}

TEST(PrivacyPanel, ASecondAcceptanceStartsNothingAgain) {
    LogCapture log;
    LayerGame g;
    g.game->Frames(1);
    ASSERT_TRUE(Platform::Sdk::PrivacyPanelDriver::Accept(*g.game)) << "the player accepts";
    g.RunSeconds(0.5);
    // A designer binding or code accepting once more, before and after the layer's delayed starts.
    auto* panel = g.Find("PrivacyPolicyPanel")->GetComponent<PrivacyPolicyPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Accept();
    g.RunSeconds(3);
    panel->Accept();
    g.RunSeconds(3);
    auto lines = [&](const std::string& text) {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(g.Sdks().firebaseApp.calls.Count("checkAndFixDependenciesAsync"), 1u) << "analytics start once";
    EXPECT_EQ(lines("[SDK] Initializing Ads"), 1) << "the ads start once";
    EXPECT_EQ(lines("[Consent] GatherConsent"), 1) << "consent is gathered once";
    EXPECT_EQ(g.Sdks().appMetrica.calls.Count(R"(reportEvent Monetization {"PrivacyPolicy":"Accept"})"), 1u);
    EXPECT_EQ(lines("[SDK] Privacy policy already accepted"), 2) << "each later acceptance is logged";
    EXPECT_EQ(PrivacyPolicyPanel::WaitingHandlers(), 0u) << "the handlers ran and were let go";
}

TEST(PrivacyPanel, TheAcceptanceReachesStorageAtOnce) {
    LayerGame g;
    g.game->Frames(1);
    ASSERT_TRUE(Platform::Sdk::PrivacyPanelDriver::Accept(*g.game));
    // What a start after a crash would read: the file as it is once the writer has written what the
    // acceptance saved (within 100 ms; headless frames take no wall time, so the test waits for it).
    EXPECT_TRUE(g.game->Settings().WaitForWrites());
    EXPECT_EQ(Engine::Settings(g.game->DataDirectory()).GetInt("ZelPrefs_PrivacyPolicy"), 1);
}

TEST(PrivacyPanel, TheLinkOpensThePolicyThroughTheDeviceAndPushesTheAppOpenWait) {
    LogCapture log;
    LayerGame g;
    g.game->Frames(1);
    g.game->Tap(g.game->ScreenOf(*g.Find("PrivacyPolicyPanel/Panel/LinkButton")));
    EXPECT_EQ(g.game->Device().openedUrls, std::vector<std::string>{"https://example.com/privacy-policy"});
    EXPECT_FLOAT_EQ(Monetization::Runtime::Ads::AdsManager::AppOpenTimer, Engine::Time::TimeSinceStart() + 10)
        << "the app-open wait restarts";
}

TEST(DiagnosticsButton, EnoughPressesWithinItsLifeTurnTheLogSwitchOn) {
    struct Case {
        int presses;
        double waitFirst;
        int wantUseLogs;
    };
    const Engine::Vector2 corner{Engine::Screen::Width() * 0.95f, Engine::Screen::Height() * 0.05f};
    for (const Case c : {Case{5, 0, 1}, Case{4, 0, 0}, Case{5, 10.5, 0}}) {
        LayerGame g;
        g.game->Frames(2);
        g.RunSeconds(c.waitFirst);
        for (int i = 0; i < c.presses; ++i)
            g.game->Tap(corner);
        EXPECT_EQ(g.Int("UseLogs"), c.wantUseLogs) << c.presses << " presses after " << c.waitFirst << " s";
        EXPECT_EQ(g.Sdks().android.toasts.Contains("Logs Enabled (short)"), c.wantUseLogs == 1)
            << c.presses << " presses after " << c.waitFirst << " s";
    }
}

}  // namespace
}  // namespace Testing
