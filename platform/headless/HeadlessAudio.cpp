#include "platform/headless/HeadlessAudio.h"

#include "engine/audio/AudioClip.h"

namespace Platform {

void HeadlessAudio::Play(uint32_t voice, const Engine::AudioClip& clip, float volume, bool loop,
                         const std::string& source) {
    records_.push_back({Kind::Play, voice, clip.Path(), source, volume, loop});
}

void HeadlessAudio::Stop(uint32_t voice) {
    records_.push_back({Kind::Stop, voice, {}, {}, 0, false});
}

void HeadlessAudio::SetVolume(uint32_t voice, float volume) {
    records_.push_back({Kind::Volume, voice, {}, {}, volume, false});
}

void HeadlessAudio::SetPaused(bool paused) {
    records_.push_back({paused ? Kind::Pause : Kind::Resume, 0, {}, {}, 0, false});
}

std::vector<std::string> HeadlessAudio::PlayedClips() const {
    std::vector<std::string> out;
    for (const Record& r : records_)
        if (r.kind == Kind::Play) out.push_back(r.clip);
    return out;
}

}  // namespace Platform
