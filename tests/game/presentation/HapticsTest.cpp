// Vibration under the stored switch: single pulses, the continuous buzz as a pulse train at the fixed
// step, and a scene without the pulse train.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/VibLoop.h"
#include "game/services/IVibrationService.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Game::GameConstants::vibrationStatus;

// The stored switch reads the other way round from what one might expect: 0 lets the device
// vibrate and 1 silences it. Vibrations from the scene's start are dropped, so the records hold
// only what a test causes.
struct Haptics : Testing::PlayScene {
    explicit Haptics(int status) : PlayScene({{vibrationStatus, status}}) {
        game.Device().vibrations.clear();
    }
    Game::IVibrationService& Vibration() { return Game::ServiceLocator::Services().Vibration(); }
    std::vector<int>& Calls() { return game.Device().vibrations; }
    // Counts only the 30 ms pulses; the -1 recorded by a stop is left out.
    long Pulses() { return std::count(Calls().begin(), Calls().end(), 30); }
};

TEST(Haptics, SinglePulseFollowsTheSwitch) {
    for (int status : {0, 1}) {
        Haptics h(status);
        h.Vibration().playVibration();
        EXPECT_EQ(h.Calls(), (status == 0 ? std::vector<int>{30} : std::vector<int>{}))
            << "status " << status;
    }
}

TEST(Haptics, BuzzIsAPulsePerFixedStepUntilOneStop) {
    Haptics h(0);
    // Two starts in a row still give a single train: 0.2 s at 0.02 s per step is 10 pulses, not
    // 20.
    h.Vibration().PlayContinuousVibration(5);
    h.Vibration().PlayloopVibration();
    h.game.Seconds(0.2);
    EXPECT_EQ(h.Pulses(), 10) << "one 30 ms pulse per 0.02 s fixed step";
    // The switch is read when a buzz starts, not at each step, so 0.1 s more adds 5 pulses.
    h.game.Settings().SetInt(vibrationStatus, 1);
    h.game.Seconds(0.1);
    EXPECT_EQ(h.Pulses(), 15) << "switching off does not end a running buzz";
    h.Vibration().StopVibration();
    EXPECT_EQ(h.Calls().back(), -1) << "stopping cancels the device's vibration";
    h.game.Seconds(0.2);
    EXPECT_EQ(h.Pulses(), 15) << "two starts, one stop: no counting";

    h.Vibration().PlayContinuousVibration(1);
    h.game.Seconds(0.2);
    EXPECT_EQ(h.Pulses(), 15) << "with the switch off no buzz starts";
}

TEST(Haptics, WithoutAPulseTrainTheBuzzIsALoggedNoOp) {
    Haptics h(0);
    // The frame after this lets the removal take effect before the buzz is requested.
    h.game.World().Destroy(*Game::VibLoop::Instance().Get());
    h.game.Frames(1);
    int warnings = 0;
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning && line.find("VibLoop") != std::string_view::npos) ++warnings;
    });
    h.Vibration().PlayContinuousVibration(1);
    h.game.Seconds(0.1);
    h.Vibration().StopVibration();
    // The sink refers to the local counter, so it has to be removed before the test returns.
    Engine::Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(h.Calls(), std::vector<int>{-1}) << "no pulses; the stop only cancels";
}

}  // namespace
