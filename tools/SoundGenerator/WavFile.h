#pragma once
// WavFile: the bytes of a RIFF WAVE file holding 16-bit mono PCM samples.

#include <cstdint>
#include <string>
#include <vector>

namespace Tools {

class WavFile {
public:
    static std::string Encode(const std::vector<int16_t>& samples, int sampleRate);
};

}  // namespace Tools
