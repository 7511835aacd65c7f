/*
 * Each backend call becomes one Record appended through Add, in call order, and nothing is
 * sounded. PlayedClips filters that same list, so it no longer reports plays that Add or
 * ClearRecords has dropped.
 */
#include "platform/headless/HeadlessAudio.h"

#include <cstddef>

#include "engine/audio/AudioClip.h"

namespace Platform {

void HeadlessAudio::Play(uint32_t voice, const Engine::AudioClip& clip, float volume, bool loop,
                         const std::string& source) {
    Add({Kind::Play, voice, clip.Path(), source, volume, loop});
}

void HeadlessAudio::Stop(uint32_t voice) {
    Add({Kind::Stop, voice, {}, {}, 0, false});
}

void HeadlessAudio::SetVolume(uint32_t voice, float volume) {
    Add({Kind::Volume, voice, {}, {}, volume, false});
}

void HeadlessAudio::SetPaused(bool paused) {
    Add({paused ? Kind::Pause : Kind::Resume, 0, {}, {}, 0, false});
}

// Trims before appending, so the list never exceeds 8192 records: the 8193rd call drops the oldest
// 4096 and leaves 4097.
void HeadlessAudio::Add(Record record) {
    // Dropping the older half at once keeps the cost of a record constant.
    if (records_.size() >= 2 * kKeptRecords)
        records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(kKeptRecords));
    records_.push_back(std::move(record));
}

std::vector<std::string> HeadlessAudio::PlayedClips() const {
    std::vector<std::string> out;
    for (const Record& r : records_)
        if (r.kind == Kind::Play) out.push_back(r.clip);
    return out;
}

}  // namespace Platform
