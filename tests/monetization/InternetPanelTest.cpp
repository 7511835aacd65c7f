// The no-internet panel: shown by the monitor or on request, freezing time and audio, closed when the
// connection returns.

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "monetization/Internet/InternetPanelManager.h"
#include "tests/monetization/LayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Monetization::Runtime::Internet::InternetPanelManager;

// The tests switch the device's reachability, run frames and look at the panel, the time scale and
// the audio. The first two use the default settings, where the panel follows the connection
// without being asked. The other two overlay this text, so the panel depends on
// ShowIfNoInternetAvailable and the retry button. A change of reachability shows only after frames
// have run.
constexpr const char* kViaCode = R"({"Visibility": "ViaCode", "PanelPath": "Scenes/NoInternetPanel"})";

bool PanelShown() {
    return InternetPanelManager::Panel() != nullptr;
}

TEST(InternetPanel, AnOfflineLaunchShowsThePanelAtOnceAndTheConnectionClosesIt) {
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}, .online = false});
    g.game->Frames(2);
    ASSERT_TRUE(PanelShown()) << "the first check is on the first frame";
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(Engine::AudioSystem::IsPaused());

    g.game->Tap(g.game->ScreenOf(*g.Find("NoInternetPanel/Panel/RetryButton")));
    g.game->Frames(1);
    EXPECT_TRUE(PanelShown()) << "retry while still offline does nothing";

    g.SetOnline(true);
    // Unscaled time is needed because the time scale is 0 while the panel is up. The limit of 1.02
    // below is one second plus two steps of 0.01 s.
    const double online = Engine::Time::UnscaledTime();
    const double closed = g.RunUntil([] { return !PanelShown(); }, 2);
    g.game->Frames(1);
    ASSERT_GE(closed, 0);
    EXPECT_LE(closed - online, 1.02) << "within about a second";
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Engine::AudioSystem::IsPaused());
}

TEST(InternetPanel, ClosingSetsTheTimeScaleToOneWhateverItWasBefore) {
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    g.game->Frames(2);
    // A value other than 1, so that putting the old scale back would be told apart from setting 1.
    Engine::Time::SetTimeScale(0.5f);
    g.SetOnline(false);
    // The panel must be seen first, or the wait for its closing would succeed at once without any
    // panel.
    ASSERT_GE(g.RunUntil(PanelShown, 2), 0);
    g.SetOnline(true);
    ASSERT_GE(g.RunUntil([] { return !PanelShown(); }, 2), 0);
    g.game->Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST(InternetPanel, OnRequestItShowsOnceAndClosesOnlyThroughRetry) {
    LayerGame g({.files = {{"Configurations/InternetPopupSettings.json", kViaCode}},
                 .ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    g.game->Frames(1);
    g.SetOnline(false);
    g.RunSeconds(2);
    EXPECT_FALSE(PanelShown()) << "not monitored";
    InternetPanelManager::ShowIfNoInternetAvailable();
    InternetPanelManager::ShowIfNoInternetAvailable();
    g.game->Frames(1);
    int panels = 0;
    // Panel() gives a single pointer and could not reveal a duplicate, so the root objects are
    // counted by name.
    for (size_t i = 0; i < g.game->World().PersistentScene().RootCount(); ++i)
        panels += g.game->World().PersistentScene().Root(i)->Name() == "NoInternetPanel" ? 1 : 0;
    EXPECT_EQ(panels, 1) << "two requests, one panel";
    g.SetOnline(true);
    // Two seconds is longer than the 1.02 s in which a monitored panel has to close, so one still
    // open here is not just late.
    g.RunSeconds(2);
    EXPECT_TRUE(PanelShown()) << "nothing watches the connection";
    g.game->Tap(g.game->ScreenOf(*g.Find("NoInternetPanel/Panel/RetryButton")));
    g.game->Frames(1);
    EXPECT_FALSE(PanelShown());
}

TEST(InternetPanel, SwitchedOffRemotelyItNeverShows) {
    LogCapture log;
    LayerGame g({.files = {{"Configurations/InternetPopupSettings.json", kViaCode},
                           {"Configurations/DefaultRemoteSettings.json", R"({"ShowInternetPopup": false})"}},
                 .ints = {{"ZelPrefs_PrivacyPolicy", 1}},
                 .online = false});
    // The device is offline and the panel is requested, so the remote switch is what keeps it
    // away.
    InternetPanelManager::ShowIfNoInternetAvailable();
    g.game->Frames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(
        log.Contains("[SDK] Failed to show internet panel because panel is disabled via remote config!"));
}

}  // namespace
}  // namespace Testing
