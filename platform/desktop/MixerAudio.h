#pragma once
// MixerAudio: the engine's voices played through SDL2_mixer (loaded when the device opens: MixerLibrary).
// Each voice gets a mixer channel of its own until the engine stops it (a channel whose sound has ended stays
// reserved until then, so a late stop never silences another voice). Clips load once from their file (WAV or
// OGG); a missing or unreadable clip plays silently and is reported once. Without an audio device the backend
// reports it once and stays silent.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Platform {

class MixerLibrary;

class MixerAudio final : public Engine::AudioBackend {
public:
    MixerAudio() = default;
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the audio device (SDL's audio subsystem must be started); false (and silent) without one.
    bool Open();
    bool IsOpen() const { return open_; }

    void Play(uint32_t voice, const Engine::AudioClip& clip, float volume, bool loop,
              const std::string& source) override;
    void Stop(uint32_t voice) override;
    void SetVolume(uint32_t voice, float volume) override;
    void SetPaused(bool paused) override;

    // The mixer channel of a voice, or -1 (tests read it).
    int ChannelOf(uint32_t voice) const;

private:
    Mix_Chunk* ChunkFor(const Engine::AudioClip& clip);
    int FreeChannel();

    // Loaded by Open (see MixerLibrary).
    const MixerLibrary* mixer_ = nullptr;
    bool open_ = false;
    bool reportedNoDevice_ = false;
    bool paused_ = false;
    // The voice each channel belongs to (0: free).
    std::vector<uint32_t> channelVoice_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace Platform
