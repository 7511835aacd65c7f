/*
 * Each tone becomes soundings (a start, a length and a pitch range), and each sounding is
 * synthesised sample by sample and added to one shared 32-bit mix. Only when every tone is in does
 * Render find the loudest sample, scale the mix to the recipe's peak, fade the ends and narrow to
 * 16 bits. Phases fill an unsigned 32-bit integer, so its overflow is the start of the next cycle.
 * No state outlives a call: noise seeds come from the recipe's name and the tone's index.
 */
#include "tools/SoundGenerator/Synthesizer.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/SoundGenerator/SoundRecipe.h"

namespace Tools {
namespace {

// Samples are Q15: 32768 is full scale.
constexpr int64_t kUnit = 32768;
// The shortest attack and release: anything faster clicks.
constexpr int64_t kShortestEdgeMs = 2;

// sin(2π phase / 2^32) in Q15, from the Taylor polynomial to t^7 of sin(πt/2) on a quarter wave
// (error below 2e-4), all in Q16 integers.
int32_t SynthSine(uint32_t phase) {
    // The top two bits pick the quarter wave, the next 16 the place in it. Odd quarters run
    // backwards, so phase 0x40000000 gives t = 65536 and the peak, 32763; quarters 2 and 3 repeat
    // the first two with the sign flipped.
    const uint32_t quadrant = phase >> 30;
    int64_t t = (phase >> 14) & 0xffff;
    if (quadrant & 1) t = 65536 - t;
    constexpr int64_t a = 102944, b = 42334, c = 5223, d = 307;
    const int64_t t2 = t * t >> 16;
    int64_t r = c - (t2 * d >> 16);
    r = b - (t2 * r >> 16);
    r = a - (t2 * r >> 16);
    r = t * r >> 16;
    const auto v = static_cast<int32_t>(std::min<int64_t>(r >> 1, kUnit - 1));
    return quadrant >= 2 ? -v : v;
}

// A small fixed-seed generator of its own, so the noise is the same everywhere.
struct SynthNoise {
    // Must not be zero, a state xorshift never leaves; SynthSeed sets the lowest bit, which rules
    // it out.
    uint32_t state;
    int32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int32_t>(state >> 16) - 32768;
    }
};

// A one-pole low-pass filter; the state keeps 12 extra bits so that low cutoffs still move.
struct SynthLowPass {
    int64_t state = 0;
    int32_t Apply(int32_t x, int64_t coefficient) {
        state += ((int64_t{x} << 12) - state) * coefficient >> 16;
        return static_cast<int32_t>(state >> 12);
    }
};

// The one-pole coefficient for a cutoff, Q16: 2π fc / fs, at most 1.
int64_t SynthCoefficient(int64_t cutoffHz) {
    // 411775 is 2π in Q16. 1000 Hz gives 18674, about 0.285; from about 3510 Hz the cap applies
    // and a low-pass lets everything through.
    return std::clamp<int64_t>(cutoffHz * 411775 / Synthesizer::kSampleRate, 1, 65536);
}

int64_t SynthSamples(int64_t ms) {
    return ms * Synthesizer::kSampleRate / 1000;
}

// The phase step of a pitch in thousandths of a hertz.
uint32_t SynthPhaseStep(int64_t milliHz) {
    // 440 Hz steps by 85704562. A vibrato deeper than the pitch asks for a negative frequency,
    // which becomes 0, so the phase stands still for that sample.
    return static_cast<uint32_t>(std::max<int64_t>(milliHz, 0) * (int64_t{1} << 32) /
                                 (int64_t{Synthesizer::kSampleRate} * 1000));
}

// Loudness of sample i of n of one sounding, Q15.
int64_t SynthEnvelope(const Tone& tone, int64_t i, int64_t n) {
    // The attack gets at most half of the sounding and the release at most what is left, so they
    // never overlap. For n = 1 the attack is 0 samples, and the i < attack tests keep the division
    // by it from being reached.
    const int64_t attack = std::min(SynthSamples(std::max<int64_t>(tone.attackMs, kShortestEdgeMs)), n / 2);
    const int64_t release =
        std::min(SynthSamples(std::max<int64_t>(tone.releaseMs, kShortestEdgeMs)), n - attack);
    switch (tone.shape) {
        case Shape::Hold:
            if (i < attack) return i * kUnit / attack;
            if (i >= n - release) return (n - i) * kUnit / release;
            return kUnit;
        case Shape::Fall: {
            if (i < attack) return i * kUnit / attack;
            // Squaring a straight line makes the fall quick at first and slow at the end: halfway
            // down, left is 16384 and the loudness 8192, a quarter.
            const int64_t left = (n - i) * kUnit / (n - attack);
            return left * left / kUnit;
        }
        case Shape::Swell: {
            // Smoothstep, 3r² - 2r³, on each half: a rise of 8192 (a quarter) gives 5120, and
            // 16384 gives 16384. Attack and release play no part in this shape.
            const int64_t half = n / 2;
            const int64_t rise = i < half ? i * kUnit / half : (n - i) * kUnit / (n - half);
            return rise * rise / kUnit * (3 * kUnit - 2 * rise) / kUnit;
        }
    }
    return 0;
}

struct SynthSounding {
    int64_t start;
    int64_t length;
    int64_t fromMilliHz;
    int64_t toMilliHz;
};

// C4 to B4 in thousandths of a hertz (equal temperament, A4 = 440 Hz).
constexpr int64_t kOctaveFourMilliHz[12] = {261626, 277183, 293665, 311127, 329628, 349228,
                                            369994, 391995, 415305, 440000, 466164, 493883};

int64_t SynthNoteMilliHz(std::string_view note, const char* recipe) {
    static constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G')
        throw std::invalid_argument(std::string(recipe) + ": bad note '" + std::string(note) + "'");
    int semitone = kLetterSemitone[note[0] - 'A'];
    size_t at = 1;
    if (note[at] == '#')
        ++semitone, ++at;
    else if (note[at] == 'b')
        --semitone, ++at;
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8')
        throw std::invalid_argument(std::string(recipe) + ": bad note '" + std::string(note) + "'");
    int octave = note[at] - '0';
    // Octave numbers change at C, so "Cb4" becomes B3 (493883 >> 1 = 246941) and "B#4" becomes C5
    // (523252).
    if (semitone < 0) semitone += 12, --octave;
    if (semitone > 11) semitone -= 12, ++octave;
    const int64_t base = kOctaveFourMilliHz[semitone];
    return octave >= 4 ? base << (octave - 4) : base >> (4 - octave);
}

// Where and at what pitch a tone sounds.
std::vector<SynthSounding> SynthSoundings(const Tone& tone, const char* recipe) {
    std::vector<SynthSounding> out;
    const int64_t step = SynthSamples(tone.ms);
    if (!tone.notes) {
        const int64_t from = int64_t{tone.hz} * 1000;
        const int64_t to = tone.toHz > 0 ? int64_t{tone.toHz} * 1000 : from;
        for (int k = 0; k < std::max(tone.count, 1); ++k)
            out.push_back({SynthSamples(tone.atMs + int64_t{k} * tone.everyMs), step, from, to});
        return out;
    }
    int64_t at = SynthSamples(tone.atMs);
    const std::string_view tune(tone.notes);
    // With ms = 100 a step is 2205 samples, so "C5:2 - E5" gives C5 at 0 for 4410 samples, a rest,
    // and E5 at 6615, all counted from the tone's own start.
    for (size_t begin = 0; begin < tune.size();) {
        const size_t end = std::min(tune.find(' ', begin), tune.size());
        std::string_view token = tune.substr(begin, end - begin);
        begin = end + 1;
        if (token.empty()) continue;
        int64_t steps = 1;
        if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
            // atoi gives 0 for text that is not a number, so "C5:" and "C5:x" are rejected along
            // with zero and negative lengths.
            steps = std::atoi(std::string(token.substr(colon + 1)).c_str());
            token = token.substr(0, colon);
            if (steps <= 0) throw std::invalid_argument(std::string(recipe) + ": bad note length");
        }
        if (token != "-") {
            const int64_t pitch = SynthNoteMilliHz(token, recipe);
            out.push_back({at, step * steps, pitch, pitch});
        }
        at += step * steps;
    }
    return out;
}

// Adds one tone of a recipe to the mix.
void SynthMixTone(const Tone& tone, const SoundRecipe& recipe, uint32_t seed, std::vector<int32_t>& mix) {
    // One generator serves all soundings of the tone, so repeats of a noise differ, while phases
    // and filters start afresh with each sounding.
    SynthNoise noise{seed};
    const auto total = static_cast<int64_t>(mix.size());
    for (const SynthSounding& s : SynthSoundings(tone, recipe.name)) {
        if (s.length <= 0) continue;
        uint32_t phase = 0, wobblePhase = 0, tremoloPhase = 0;
        int32_t held = noise.Next();
        SynthLowPass low1, low2, high;
        const uint32_t wobbleStep = SynthPhaseStep(int64_t{tone.wobbleHz} * 1000);
        const uint32_t tremoloStep = SynthPhaseStep(int64_t{tone.tremoloHz} * 1000);
        const int64_t highCoefficient = SynthCoefficient(tone.highPassHz);
        const int64_t toLowPass = tone.toLowPassHz > 0 ? tone.toLowPassHz : tone.lowPassHz;
        // A sounding that runs past the recipe's end is cut off there, but its glides and envelope
        // still follow its full length.
        for (int64_t i = 0; i < s.length && s.start + i < total; ++i) {
            int64_t milliHz = s.fromMilliHz + (s.toMilliHz - s.fromMilliHz) * i / s.length;
            if (tone.wobbleDepthHz != 0) {
                milliHz += int64_t{tone.wobbleDepthHz} * 1000 * SynthSine(wobblePhase) / kUnit;
                wobblePhase += wobbleStep;
            }
            // Waves are read at the phase before the step, so a sounding starts at phase 0. Noise
            // compares the two: a phase lower than before has wrapped.
            const uint32_t before = phase;
            phase += SynthPhaseStep(milliHz);
            int32_t x = 0;
            switch (tone.wave) {
                case Wave::Sine:
                    x = SynthSine(before);
                    break;
                case Wave::Triangle:
                    x = static_cast<int32_t>(2 * std::abs(int64_t{before >> 16} - kUnit) - kUnit);
                    break;
                case Wave::Square:
                    x = before < 0x80000000u ? 24000 : -24000;
                    break;
                case Wave::Saw:
                    x = static_cast<int32_t>(int64_t{before >> 16} - kUnit);
                    break;
                case Wave::Noise:
                    // Without a rate every sample is new; with one, a new value each time the phase wraps.
                    if (tone.hz == 0 || phase < before) held = noise.Next();
                    x = held;
                    break;
            }
            x = std::clamp<int32_t>(x, -(kUnit - 1), kUnit - 1);
            if (tone.lowPassHz > 0) {
                // The cutoff can glide, so the coefficient is worked out again for each sample.
                // Two equal one-pole filters in a row cut twice as steeply as one.
                const int64_t k =
                    SynthCoefficient(tone.lowPassHz + (toLowPass - tone.lowPassHz) * i / s.length);
                x = low2.Apply(low1.Apply(x, k), k);
            }
            if (tone.highPassHz > 0) x -= high.Apply(x, highCoefficient);
            int64_t gain = SynthEnvelope(tone, i, s.length) * tone.level / 1000;
            if (tone.tremoloDepth != 0) {
                // With a depth of 400 the factor starts at 800 thousandths (sine 0) and swings
                // between about 600 and 1000.
                gain = gain * (1000 - tone.tremoloDepth * (kUnit - SynthSine(tremoloPhase)) / (2 * kUnit)) /
                       1000;
                tremoloPhase += tremoloStep;
            }
            mix[static_cast<size_t>(s.start + i)] += static_cast<int32_t>(x * gain / kUnit);
        }
    }
}

// A stable seed for each tone of each recipe (FNV-1a of the name, then the tone's index).
uint32_t SynthSeed(const char* name, size_t tone) {
    // Renaming a recipe or moving a tone within it changes its noise; adding a tone at the end
    // leaves the earlier seeds alone.
    uint32_t h = 2166136261u;
    for (const char* c = name; *c; ++c)
        h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
    h = (h ^ static_cast<uint32_t>(tone)) * 16777619u;
    return h | 1;
}

}  // namespace

int Synthesizer::SampleCount(const SoundRecipe& recipe) {
    return static_cast<int>(SynthSamples(recipe.lengthMs));
}

std::vector<int16_t> Synthesizer::Render(const SoundRecipe& recipe) {
    std::vector<int32_t> mix(static_cast<size_t>(SampleCount(recipe)), 0);
    for (size_t t = 0; t < recipe.tones.size(); ++t)
        SynthMixTone(recipe.tones[t], recipe, SynthSeed(recipe.name, t), mix);

    // Starting at 1 keeps the division by loudest valid for a silent mix.
    int64_t loudest = 1;
    for (int32_t v : mix)
        loudest = std::max<int64_t>(loudest, std::abs(int64_t{v}));
    const int64_t target = int64_t{recipe.peak} * (kUnit - 1) / 1000;
    const auto n = static_cast<int64_t>(mix.size());
    const int64_t fadeIn = SynthSamples(kFadeInMs), fadeOut = SynthSamples(kFadeOutMs);
    std::vector<int16_t> out(mix.size());
    for (int64_t i = 0; i < n; ++i) {
        int64_t v = mix[static_cast<size_t>(i)] * target / loudest;
        // The fades last 88 and 264 samples and bring the first and last samples to exactly 0.
        // They come after the scaling, so a loudest sample that lies inside a fade ends up below
        // the peak.
        if (i < fadeIn) v = v * i / fadeIn;
        if (n - 1 - i < fadeOut) v = v * (n - 1 - i) / fadeOut;
        out[static_cast<size_t>(i)] = static_cast<int16_t>(std::clamp<int64_t>(v, -32767, 32767));
    }
    return out;
}

}  // namespace Tools
