#pragma once
// AudioSource: plays a clip (looped or not) and one-shots that overlap it. A disabled source is silent:
// Play and PlayOneShot do nothing, and disabling it stops it. IsPlaying is true while the clip or any
// one-shot is sounding.

#include "engine/core/Component.h"

namespace Engine {

class AudioClip;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource, Component)
    static void Describe(TypeBuilder<AudioSource>& t);

    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    // Plays the clip each time the source becomes active and enabled.
    bool playOnActivate = false;

    // Restarts the clip from its start; one-shots already sounding go on.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Plays a clip over whatever the source plays, at volume x scale, without changing `clip`.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    bool IsPlaying() const;
    void SetVolume(float v);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint32_t mainVoice_ = 0;
};

}  // namespace Engine
