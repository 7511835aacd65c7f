// The runtime's frame around the objects: fixed steps, the clock clamp, application pause and focus
// (and the settings flush they cause), delayed destroys and overlay buttons.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/OverlayGui.h"
#include "tests/support/TestGame.h"

namespace {

// Counts fixed steps and records application events in order, so a test can compare the whole
// sequence at once.
class RuntimeProbe : public Engine::Component {
    ENGINE_COMPONENT(RuntimeProbe, Engine::Component)
    int fixedSteps = 0;
    std::vector<std::string> appEvents;
    void OnFixedStep() override { ++fixedSteps; }
    void OnAppPause(bool paused) override { appEvents.push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { appEvents.push_back(focused ? "focus" : "blur"); }
};
ENGINE_REGISTER(RuntimeProbe)

TEST(Runtime, FixedStepsFollowScaledTimeNotFrames) {
    struct Case {
        double frame;
        int frames;
        float scale;
        int wantSteps;
    };
    // Each row is worked out from scaled time: 100 frames of 0.01 s make 1 s and 50 steps, so a
    // step is 0.02 s. Frames of 0.05 s need two or three steps each to reach the same 50, scale 0
    // gives none, and scale 0.5 turns 1 s into 25 steps.
    for (auto c :
         {Case{0.01, 100, 1, 50}, Case{0.05, 20, 1, 50}, Case{0.02, 50, 0, 0}, Case{0.02, 50, 0.5f, 25}}) {
        Testing::TestGame game;
        auto& probe = game.World().CreateObject("Probe").AddComponent<RuntimeProbe>();
        game.Frames(1);  // started
        // Steps taken during the starting frame are not part of the measured run.
        probe.fixedSteps = 0;
        Engine::Time::SetTimeScale(c.scale);
        game.SetFrameSeconds(c.frame);
        game.Frames(c.frames);
        EXPECT_EQ(probe.fixedSteps, c.wantSteps) << "frame " << c.frame << " scale " << c.scale;
    }
}

TEST(Runtime, AStalledFrameAdvancesTheClocksByAThirdOfASecondAtMost) {
    Testing::TestGame game;
    game.SetFrameSeconds(5);
    game.Frames(1);
    EXPECT_NEAR(Engine::Time::DeltaTime(), 1.0f / 3, 1e-6);
    // The real-time clock takes the full 5 s; only the frame's delta is cut.
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 5.0, 1e-9);
}

TEST(Runtime, PauseAndFocusReachComponentsAndFlushTheSettings) {
    Testing::TestGame game;
    auto& probe = game.World().CreateObject("Probe").AddComponent<RuntimeProbe>();
    int notified = 0;
    // Background adds 1 and any other state adds 10, so the 11 expected below means one of each,
    // with nothing added by the two focus changes.
    Engine::Application::StateChanged().Add(
        [&](Engine::AppState s) { notified += s == Engine::AppState::Background ? 1 : 10; });
    game.Frames(1);
    game.Settings().SetInt("Level", 7);
    // Read after SetInt, so the one extra write can only come from the focus loss.
    const int writes = game.Settings().WriteCount();
    game.GetRuntime().SetFocused(false);
    EXPECT_EQ(game.Settings().WriteCount(), writes + 1) << "focus loss flushes";
    game.GetRuntime().SetPaused(true);
    game.GetRuntime().SetPaused(false);
    game.GetRuntime().SetFocused(true);
    EXPECT_EQ(probe.appEvents, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(notified, 11);
    // A second store over the same directory shows what reached the disk, not what the game holds
    // in memory.
    Engine::Settings reread(game.DataDirectory());
    EXPECT_EQ(reread.GetInt("Level"), 7);
    // The listener holds a reference to the local counter and the event outlives this test, so it
    // must be removed before returning.
    Engine::Application::StateChanged().Clear();
}

TEST(Runtime, DelayedDestroyHappensAfterItsDelayOfScaledTime) {
    Testing::TestGame game;
    Engine::SceneObject& o = game.World().CreateObject("Doomed");
    Engine::Ref<Engine::SceneObject> ref(&o);
    game.World().Destroy(o, 0.5f);
    // At 0.01 s a frame, 49 frames give 0.49 s, and the 50th reaches the delay.
    game.Frames(49);
    EXPECT_TRUE(ref) << "still alive at 0.49 s";
    game.Frames(1);
    EXPECT_FALSE(ref) << "gone at 0.5 s";
}

TEST(Runtime, OverlayButtonsTakeThePressAndClickOnRelease) {
    Testing::TestGame game;
    int clicks = 0;
    game.GetRuntime().Overlay().AddHook([&](Engine::OverlayGui& gui) {
        if (gui.Button({10, 10, 100, 40}, "Debug")) ++clicks;
    });
    // The hook runs once before the tap, so the button has already been laid out when the press
    // arrives.
    game.Frames(1);
    game.Tap({50, 30});
    EXPECT_EQ(clicks, 1);
    game.Press({50, 30});
    // This frame lets the button take the press before the pointer leaves it.
    game.Frames(1);
    game.Move({400, 400});
    game.Release();
    game.Frames(1);
    EXPECT_EQ(clicks, 1) << "a release off the button is no click";
}

}  // namespace
