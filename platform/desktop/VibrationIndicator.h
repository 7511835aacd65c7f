#pragma once
// VibrationIndicator: whether the desktop shows that the phone is vibrating. A pulse shows it for the
// pulse's length, and at least kShortestMicros so that a 30 ms tap is seen; pulses that keep coming
// keep it shown without a break; a cancel hides it at once. It runs on the frame time the front end
// gives it, never on the wall clock.

#include <cstdint>

namespace Platform {

class VibrationIndicator {
public:
    static constexpr int64_t kShortestMicros = 500000;

    void Pulse(int milliseconds);
    void Cancel();
    // A displayed frame of `seconds` has passed.
    void Advance(double seconds);

    bool Shown() const { return leftMicros_ > 0; }
    // How long it has been shown since it appeared (the badge's shake follows it); 0 when hidden.
    int64_t ShownMicros() const { return shownMicros_; }

private:
    int64_t leftMicros_ = 0;
    int64_t shownMicros_ = 0;
};

}  // namespace Platform
