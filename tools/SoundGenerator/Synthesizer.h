#pragma once
// Synthesizer: renders a recipe to 16-bit mono samples at 22050 Hz. Integer arithmetic only (a
// polynomial sine, fixed-point filters and envelopes, a seeded xorshift noise), so the samples are
// the same on every compiler, library and machine. The mix is scaled to the recipe's peak and the
// whole sound fades in and out over a few milliseconds so that it never clicks.

#include <cstdint>
#include <vector>

namespace Tools {

struct SoundRecipe;

class Synthesizer {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kFadeInMs = 4;
    static constexpr int kFadeOutMs = 12;

    static std::vector<int16_t> Render(const SoundRecipe& recipe);
    // The samples of a recipe: its length at the sample rate.
    static int SampleCount(const SoundRecipe& recipe);
};

}  // namespace Tools
