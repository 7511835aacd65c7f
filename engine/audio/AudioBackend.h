#pragma once
// AudioBackend: what turns the engine's voices into sound. A voice is one playing sound: a source's
// main clip or one of its one-shots. The desktop backend mixes them; the headless one records them.

#include <cstdint>
#include <string>

namespace Engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `source` names the playing object for records and logs ("Canvas/Sounds/Click").
    virtual void Play(uint32_t voice, const AudioClip& clip, float volume, bool loop,
                      const std::string& source) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void SetVolume(uint32_t voice, float volume) = 0;
    // Pauses or resumes every voice at once.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
