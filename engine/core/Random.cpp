/*
 * Produces repeatable 32-bit draws from one shared state and maps them onto integer and float
 * ranges.
 */
#include "engine/core/Random.h"

namespace Engine {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask makes the left shift 0 when rot is 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint32_t>(maxExclusive - min);
    // Rejection keeps the draw uniform.
    const uint32_t limit = (0xffffffffu / span) * span;
    // With a span of 10 the limit is 4294967290, so the six highest draws are redone.
    uint32_t r;
    do
        r = Next();
    while (r >= limit);
    return min + static_cast<int>(r % span);
}

float Random::Range(float min, float max) {
    const float t = static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

}  // namespace Engine
