#pragma once
// Time: the clocks game code reads. The front end advances them once per frame; nothing in the game
// reads the wall clock. Time is kept in integer microseconds so that waits of 0.1 s land on the
// expected frame at any fixed step.
//
//   scaled       DeltaTime(), TimeSinceStart()   real delta (clamped) x TimeScale(); stops at scale 0
//   unscaled     UnscaledDeltaTime(), UnscaledTime()   real delta (clamped), stops while paused
//   real         RealtimeSinceStartup()          every real second, pauses and stalls included
//   fixed        FixedDeltaTime()                the fixed step, 0.02 s of scaled time by default

#include <cstdint>

namespace Engine {

class Time {
public:
    static constexpr int64_t kMicrosPerSecond = 1000000;
    // A frame never advances the scaled and unscaled clocks by more than this, so a resume after a
    // stall does not eat a level timer in one frame.
    static constexpr int64_t kMaxFrameMicros = kMicrosPerSecond / 3;

    static float DeltaTime() { return static_cast<float>(deltaMicros_) / kMicrosPerSecond; }
    static float UnscaledDeltaTime() { return static_cast<float>(unscaledDeltaMicros_) / kMicrosPerSecond; }
    static float TimeSinceStart() { return static_cast<float>(ToSeconds(scaledMicros_)); }
    static float UnscaledTime() { return static_cast<float>(ToSeconds(unscaledMicros_)); }
    static double RealtimeSinceStartup() { return ToSeconds(realMicros_); }
    static float FixedDeltaTime() { return static_cast<float>(fixedMicros_) / kMicrosPerSecond; }
    static void SetFixedDeltaTime(float seconds) { fixedMicros_ = FromSeconds(seconds); }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static uint64_t FrameCount() { return frameCount_; }

    static int64_t ScaledMicros() { return scaledMicros_; }
    static int64_t UnscaledMicros() { return unscaledMicros_; }
    static int64_t DeltaMicros() { return deltaMicros_; }
    static int64_t UnscaledDeltaMicros() { return unscaledDeltaMicros_; }
    static int64_t FixedMicros() { return fixedMicros_; }

    static int64_t FromSeconds(double seconds);
    static double ToSeconds(int64_t micros) { return static_cast<double>(micros) / kMicrosPerSecond; }

    // Front-end side: start a frame that took realSeconds of wall time. Returns the scaled delta.
    static void BeginFrame(double realSeconds, bool paused);
    static void Reset();

private:
    static inline int64_t scaledMicros_ = 0;
    static inline int64_t unscaledMicros_ = 0;
    static inline int64_t realMicros_ = 0;
    static inline int64_t deltaMicros_ = 0;
    static inline int64_t unscaledDeltaMicros_ = 0;
    static inline int64_t fixedMicros_ = 20000;
    static inline float timeScale_ = 1;
    static inline uint64_t frameCount_ = 0;
    static inline double scaleRemainder_ = 0;
};

}  // namespace Engine
