#pragma once
// HeadlessAudio: an audio backend that plays nothing and records every play, stop and volume change,
// so tests can check what would have been heard. It keeps the latest records only (at least
// kKeptRecords), so endless play does not grow it.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Platform {

class HeadlessAudio final : public Engine::AudioBackend {
public:
    enum class Kind { Play, Stop, Volume, Pause, Resume };
    struct Record {
        Kind kind;
        uint32_t voice;
        std::string clip;    // resource path of the clip (plays only)
        std::string source;  // path of the playing object (plays only)
        float volume;
        bool loop;
    };

    void Play(uint32_t voice, const Engine::AudioClip& clip, float volume, bool loop,
              const std::string& source) override;
    void Stop(uint32_t voice) override;
    void SetVolume(uint32_t voice, float volume) override;
    void SetPaused(bool paused) override;

    const std::vector<Record>& Records() const { return records_; }
    // Clips played so far, in order.
    std::vector<std::string> PlayedClips() const;
    void ClearRecords() { records_.clear(); }

    static constexpr size_t kKeptRecords = 4096;

private:
    void Add(Record record);

    std::vector<Record> records_;
};

}  // namespace Platform
