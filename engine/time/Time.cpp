/*
 * Advances the game clocks once per frame in whole microseconds. Real time and the frame count
 * also advance while paused, when the scaled and unscaled clocks stand still. Otherwise both take
 * a clamped step, the scaled one multiplied by the time scale.
 */
#include "engine/time/Time.h"

#include <cmath>

namespace Engine {

int64_t Time::FromSeconds(double seconds) {
    return std::llround(seconds * kMicrosPerSecond);
}

void Time::BeginFrame(double realSeconds, bool paused) {
    ++frameCount_;
    const int64_t real = realSeconds > 0 ? FromSeconds(realSeconds) : 0;
    realMicros_ += real;
    if (paused) {
        deltaMicros_ = 0;
        unscaledDeltaMicros_ = 0;
        return;
    }
    const int64_t clamped = real < kMaxFrameMicros ? real : kMaxFrameMicros;
    unscaledDeltaMicros_ = clamped;
    unscaledMicros_ += clamped;
    // Scaled time keeps the fraction of a microsecond that the scale leaves, so slow motion adds up.
    const double scaled = static_cast<double>(clamped) * timeScale_ + scaleRemainder_;
    // With 16667 microseconds a frame at scale 0.5, the steps are 8333 and then 8334, as the
    // carried halves add up.
    const double whole = std::floor(scaled);
    scaleRemainder_ = scaled - whole;
    deltaMicros_ = static_cast<int64_t>(whole);
    scaledMicros_ += deltaMicros_;
}

void Time::Reset() {
    scaledMicros_ = unscaledMicros_ = realMicros_ = 0;
    deltaMicros_ = unscaledDeltaMicros_ = 0;
    fixedMicros_ = 20000;
    timeScale_ = 1;
    frameCount_ = 0;
    scaleRemainder_ = 0;
}

}  // namespace Engine
