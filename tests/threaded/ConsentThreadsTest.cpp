// Consent gathering with the consent platform's stand-in delivering on its free-running worker thread:
// every completion reaches the layer's state (stored flags, time scale, audio, handlers) only on the
// main thread. Run under ThreadSanitizer.

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "monetization/Configurations/ConsentConfiguration.h"
#include "monetization/Consent/Core/ConsentManager.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "tests/monetization/LayerGame.h"

namespace Testing {
namespace {

using Monetization::Runtime::Consent::ConsentManager;
using Platform::Sdk::SimulationSettings;
using Platform::Sdk::UmpSimulation;

bool ConsentFormUp(LayerGame& g) {
    for (const Platform::OverlaySurfaces::Panel& panel :
         Platform::OverlaySurfaces::Of(g.game->GetRuntime()).Panels())
        if (panel.content.kind == Platform::PanelKind::Consent) return true;
    return false;
}

// Frames until the condition holds. The worker runs on its own, so the bound counts frames, not the
// virtual clock that the main thread alone advances.
bool FramesUntil(LayerGame& g, const std::function<bool()>& condition) {
    for (int frame = 0; frame < 2000000; ++frame) {
        if (condition()) return true;
        g.game->Frames(1);
        std::this_thread::yield();
    }
    return condition();
}

TEST(ConsentThreads, CompletionsFromTheWorkerTouchStateOnlyOnTheMainThread) {
    struct Case {
        const char* name;
        const char* press;
        std::optional<std::string> updateError = {};
        std::optional<std::string> loadError = {};
        std::string want;
    };
    const Case cases[] = {
        {.name = "consented", .press = UmpSimulation::ConsentAnswer, .want = "Obtained Successfully"},
        {.name = "refused", .press = UmpSimulation::RefusalAnswer, .want = "Obtained Successfully"},
        {.name = "update error", .press = nullptr, .updateError = "offline", .want = "UpdateError : offline"},
        {.name = "load error", .press = nullptr, .loadError = "no form", .want = "ShowError : no form"},
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases) {
            // The policy is not accepted, so the start-up waits and the consent request is this test's.
            LayerGame g({.world = [&](SimulationSettings& s) {
                s.freeRunning = true;
                s.ump.region = UmpSimulation::Region::EEA;
                s.ump.thread = Platform::Sdk::DeliveryThread::Worker;
                s.ump.updateLatency = 0.05;
                s.ump.formLatency = 0.05;
                s.ump.updateError = c.updateError;
                s.ump.loadError = c.loadError;
            }});
            ASSERT_TRUE(g.started) << c.name;
            g.game->Frames(1);
            std::vector<std::string> outcomes;
            bool onMain = true;
            ConsentManager::UMP().Initialize({}, [&](const std::string& message) {
                onMain = onMain && std::this_thread::get_id() == mainThread;
                outcomes.push_back(message);
                ConsentManager::UpdateConsentOnMainThread();
            });
            if (c.press) {
                ASSERT_TRUE(FramesUntil(g, [&] { return ConsentFormUp(g); })) << c.name << " round " << round;
                g.game->Frames(1);
                EXPECT_EQ(Engine::Time::TimeScale(), 0) << c.name;
                ASSERT_TRUE(Platform::OverlaySurfaces::Of(g.game->GetRuntime()).PressButton(c.press))
                    << c.name;
            }
            ASSERT_TRUE(FramesUntil(g, [&] { return !outcomes.empty(); })) << c.name << " round " << round;
            g.game->Frames(1);
            EXPECT_TRUE(onMain) << c.name << ": the handlers run on the main thread";
            EXPECT_EQ(outcomes, std::vector<std::string>{c.want}) << c.name;
            EXPECT_EQ(g.Int("ZelPrefs_HasUserConsent"), 1) << c.name;
            EXPECT_EQ(Engine::Time::TimeScale(), 1) << c.name;
            EXPECT_FALSE(Engine::AudioSystem::IsPaused()) << c.name;
            EXPECT_EQ(g.Sdks().adjust.calls.Count("trackThirdPartySharing"), 1u) << c.name;
        }
}

}  // namespace
}  // namespace Testing
