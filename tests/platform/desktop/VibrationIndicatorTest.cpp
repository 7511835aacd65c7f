// The desktop's vibration indicator, through the device's requests and the front end's frame time:
// up for a pulse's length (at least the shortest time), kept up while pulses keep coming, gone at once
// on a cancel.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopDevice.h"
#include "tests/support/LogCapture.h"

namespace Platform {
namespace {

constexpr double kFrameSeconds = 0.01;
constexpr int kCancel = -1;

struct Step {
    int pulseMs;  // the request before the frames: a pulse's length, 0 for none, or kCancel
    int frames;
    bool shownAfter;
    int repeat = 1;
    // Checked after the last repetition when not negative.
    int64_t shownMicrosAfter = -1;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
};

TEST(VibrationIndicator, FollowsPulsesAndCancelsOnTheFrameClock) {
    const int shortestFrames = static_cast<int>(VibrationIndicator::kShortestMicros / 10000);
    const std::vector<Case> cases = {
        {"a 30 ms tap stays up for the shortest time", {{30, shortestFrames - 1, true}, {0, 1, false}}},
        {"a long pulse lasts its length", {{1200, 119, true}, {0, 1, false}}},
        {"a pulse every fixed step keeps it up without a break, the shortest time after the last",
         {{30, 2, true, 100, 2000000}, {0, shortestFrames - 3, true}, {0, 1, false}}},
        {"a shorter pulse does not cut a longer one", {{1000, 10, true}, {30, 80, true}, {0, 10, false}}},
        {"a cancel hides it at once and a later pulse shows it again",
         {{1000, 10, true}, {kCancel, 0, false, 1, 0}, {30, 1, true, 1, 10000}}},
        {"a pulse of no length shows nothing", {{0, 1, false}, {-5, 1, false}}},
    };
    const Testing::LogCapture quiet;
    for (const Case& c : cases) {
        DesktopDevice device;
        for (size_t s = 0; s < c.steps.size(); ++s) {
            const Step& step = c.steps[s];
            for (int r = 0; r < step.repeat; ++r) {
                if (step.pulseMs == kCancel)
                    device.CancelVibration();
                else if (step.pulseMs != 0)
                    device.Vibrate(step.pulseMs);
                for (int f = 0; f < step.frames; ++f)
                    device.Vibration().Advance(kFrameSeconds);
                EXPECT_EQ(device.Vibration().Shown(), step.shownAfter)
                    << c.what << ", step " << s << ", repetition " << r;
            }
            if (step.shownMicrosAfter >= 0) {
                EXPECT_EQ(device.Vibration().ShownMicros(), step.shownMicrosAfter)
                    << c.what << ", step " << s;
            }
        }
    }
}

}  // namespace
}  // namespace Platform
