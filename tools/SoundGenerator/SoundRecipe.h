#pragma once
// SoundRecipe: how one placeholder sound is made: its file name, length, loudness and tones.

#include <vector>

#include "tools/SoundGenerator/Tone.h"

namespace Tools {

struct SoundRecipe {
    // The clip's name: the file is <name>.wav.
    const char* name = "";
    int lengthMs = 0;
    // The loudest sample, in thousandths of full scale: the mix is scaled to reach it.
    int peak = 700;
    // Played on a loop (music): its length is the tune's, not the clip description's.
    bool loops = false;
    std::vector<Tone> tones;
};

}  // namespace Tools
