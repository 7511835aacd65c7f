#pragma once
// IAudioService: the game's sounds and music.

#include "game/presentation/AudioType.h"
#include "game/presentation/SoundType.h"

namespace Engine {
class Object;
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Game {

class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual Engine::AudioSource* musicSource() const = 0;
    virtual void SetMusicSource(Engine::AudioSource* source) = 0;
    virtual void PlayMusic(const Engine::AudioClip* clip) = 0;
    virtual void StopMusic() = 0;
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual void PlaySound(const Engine::AudioClip* clip, float volume, AudioType type) = 0;
    virtual void PlayDragSound(const Engine::AudioClip* clip, float volume, AudioType type) = 0;
    virtual void PlayScrachSound(const Engine::AudioClip* clip, float volume, AudioType type) = 0;
    virtual void StopSound(AudioType type) = 0;
    virtual void PlayLoopingSound(const Engine::AudioClip* clip, float volume) = 0;
    virtual void StopLoopingSound() = 0;
    // The loop channel with who started it: several objects play their loops on the one channel, and
    // each stops only a loop it started itself (one started by someone else since goes on).
    virtual void PlayLoopingSoundFor(const Engine::Object& owner, const Engine::AudioClip* clip,
                                     float volume) = 0;
    virtual void StopLoopingSoundOf(const Engine::Object& owner) = 0;
    virtual void PlayEatingAndDrinkingSound(const Engine::AudioClip* clip, float volume) = 0;
    virtual void StopEatingAndDrinkingSound() = 0;
    virtual void PlayCommonSound(SoundType type, float volume) = 0;
    virtual void PlayEmojySoundEffect(int num) = 0;
};

}  // namespace Game
