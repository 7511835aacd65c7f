#pragma once
// Random: the game's random numbers, seedable so that tests and autoplay repeat exactly (PCG32).

#include <cstdint>

namespace Engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint32_t Next();
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, max].
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static inline uint64_t state_ = 0x853c49e6748fea9bull;
    static inline uint64_t inc_ = 0xda3e39cb94b95bdbull;
};

}  // namespace Engine
