#pragma once
// Tone: one layer of a sound recipe. It sounds once, or `count` times every `everyMs`, or plays a tune
// (`notes`). All numbers are integers so that every machine renders the same samples.
//
// A tune is a list of notes separated by spaces: a name with an octave ("C5", "F#4", "Bb3"), or "-"
// for a rest, each optionally followed by ":N" for N steps (one step when not given). Each step lasts
// `ms`; a tune ignores `hz`, `toHz`, `everyMs` and `count`.

#include <cstdint>

namespace Tools {

enum class Wave : uint8_t {
    Sine,
    Triangle,
    Square,
    Saw,
    // White noise, or with `hz` a new random value `hz` times a second (a rougher, lower noise).
    Noise,
};

// How the loudness of one sounding moves.
enum class Shape : uint8_t {
    // Rises over the attack, holds, falls over the release.
    Hold,
    // Rises over the attack, then falls away to silence over the rest (struck, plucked).
    Fall,
    // Rises smoothly to the middle and falls smoothly to the end (a whoosh).
    Swell,
};

struct Tone {
    Wave wave = Wave::Sine;
    Shape shape = Shape::Hold;
    // Start, from the sound's start, and the length of one sounding (of one step for a tune).
    int atMs = 0;
    int ms = 100;
    // Pitch at a sounding's start and end, in hertz; toHz 0 keeps the pitch.
    int hz = 440;
    int toHz = 0;
    // Loudness in thousandths, relative to the other tones of the recipe.
    int level = 1000;
    int attackMs = 3;
    int releaseMs = 10;
    int everyMs = 0;
    int count = 1;
    // A low-pass filter's cutoff at a sounding's start and end (0: no filter; toLowPassHz 0: fixed).
    int lowPassHz = 0;
    int toLowPassHz = 0;
    // A high-pass filter's cutoff (0: none).
    int highPassHz = 0;
    // Vibrato: the pitch swings by wobbleDepthHz, wobbleHz times a second.
    int wobbleHz = 0;
    int wobbleDepthHz = 0;
    // Tremolo: the loudness dips by tremoloDepth thousandths, tremoloHz times a second.
    int tremoloHz = 0;
    int tremoloDepth = 0;
    const char* notes = nullptr;
};

}  // namespace Tools
