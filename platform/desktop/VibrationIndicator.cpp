/*
 * Counts vibrations down in frame time: Pulse raises the time left, Advance spends it while adding
 * up the time shown, and Cancel clears both.
 */
#include "platform/desktop/VibrationIndicator.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Platform {

void VibrationIndicator::Pulse(int milliseconds) {
    // A phone ignores a vibration of no length.
    if (milliseconds <= 0) return;
    // Pulses overlap rather than add up: with 600 ms left, a 30 ms pulse changes nothing and a 700
    // ms one leaves 700.
    leftMicros_ = std::max({leftMicros_, kShortestMicros, int64_t{milliseconds} * 1000});
}

void VibrationIndicator::Cancel() {
    leftMicros_ = 0;
    shownMicros_ = 0;
}

void VibrationIndicator::Advance(double seconds) {
    if (!Shown()) return;
    const int64_t micros = std::max<int64_t>(0, Engine::Time::FromSeconds(seconds));
    leftMicros_ = std::max<int64_t>(0, leftMicros_ - micros);
    shownMicros_ = Shown() ? shownMicros_ + micros : 0;
}

}  // namespace Platform
