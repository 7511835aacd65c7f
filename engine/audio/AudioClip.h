#pragma once
// AudioClip: a sound asset. Its length is known even without an audio device, so that playing sources
// end on time in headless runs.

#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

class AudioClip final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::AudioClip;
    explicit AudioClip(std::string path) : Asset(kKind, std::move(path)) {}

    float length = 1;
    // The sound file (WAV or OGG), empty for a silent clip known only by its description.
    std::string file;
};

}  // namespace Engine
