#pragma once
// AudioSystem: the voices that are playing, on the unscaled clock (sound runs on while the game is
// frozen, unless the global pause is on). A voice ends when its clip's length has passed, unless it
// loops; that is what makes a source's IsPlaying true or false, with or without a sound device.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class AudioBackend;
class AudioClip;
class AudioSource;

class AudioSystem {
public:
    explicit AudioSystem(AudioBackend* backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();
    static AudioSystem* CurrentOrNull();

    uint32_t Play(AudioSource& source, const AudioClip& clip, float volume, bool loop, bool main);
    void Stop(uint32_t voice);
    void StopSource(const AudioSource& source, bool mainOnly);
    void SetVolume(uint32_t voice, float volume);
    bool IsPlaying(uint32_t voice) const;
    bool IsSourcePlaying(const AudioSource& source) const;

    // Every voice at once: the game's audio pause.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Advances the voices by the frame's unscaled time.
    void Update();
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        uint32_t id;
        Ref<AudioSource> source;
        const AudioSource* raw;
        double remaining;
        bool loop;
        bool main;
    };
    AudioBackend* backend_;
    std::vector<Voice> voices_;
    uint32_t nextId_ = 1;
    bool paused_ = false;
};

}  // namespace Engine
