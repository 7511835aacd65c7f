/*
 * Builds the whole file in memory: a 44-byte header whose sizes are worked out from the sample
 * count beforehand, then the samples, with each number going through one little-endian writer.
 */
#include "tools/SoundGenerator/WavFile.h"

namespace Tools {
namespace {

// Lowest byte first, as RIFF wants: 22050 (0x5622) in 4 bytes is 22 56 00 00.
void WavPut(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string WavFile::Encode(const std::vector<int16_t>& samples, int sampleRate) {
    constexpr uint32_t kChannels = 1, kBytesPerSample = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Leaves out the 8 bytes of "RIFF" and this size itself: 44 - 8 = 36.
    WavPut(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    WavPut(out, 16, 4);  // the format chunk's size
    WavPut(out, 1, 2);   // PCM
    WavPut(out, kChannels, 2);
    WavPut(out, static_cast<uint32_t>(sampleRate), 4);
    WavPut(out, static_cast<uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);
    WavPut(out, kChannels * kBytesPerSample, 2);
    WavPut(out, 8 * kBytesPerSample, 2);
    out += "data";
    WavPut(out, dataBytes, 4);
    for (int16_t s : samples)
        WavPut(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace Tools
