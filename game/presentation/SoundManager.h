#pragma once
// SoundManager: the one place game sounds play: six channels (an audio source each), the common
// sounds, the music and the emoji voices, under the stored switches for sound and music (0 = on).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/IAudioService.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Game {

class SoundManager : public Engine::Component, public IAudioService {
    ENGINE_COMPONENT(SoundManager, Engine::Component)
    static void Describe(Engine::TypeBuilder<SoundManager>& t);

    Engine::Ref<Engine::AudioSource> _musicSource;
    Engine::Ref<Engine::AudioSource> _soundSource;
    Engine::Ref<Engine::AudioSource> _effectSource;
    Engine::Ref<Engine::AudioSource> _dragSource;
    Engine::Ref<Engine::AudioSource> _loopSource;
    Engine::Ref<Engine::AudioSource> _EatingDrinking;
    const Engine::AudioClip* _buttonSound = nullptr;
    const Engine::AudioClip* _popupSound = nullptr;
    const Engine::AudioClip* _failSound = nullptr;
    const Engine::AudioClip* _winSound = nullptr;
    const Engine::AudioClip* _coinsAddSound = nullptr;
    const Engine::AudioClip* _coinsCountSound = nullptr;
    const Engine::AudioClip* _timeOutSound = nullptr;
    const Engine::AudioClip* _confettiSound = nullptr;
    const Engine::AudioClip* _bgMusic = nullptr;
    const Engine::AudioClip* _toolAppearSound = nullptr;
    std::vector<Engine::Ref<Engine::AudioSource>> EmojySounds;
    bool _musicEnabled = true;
    bool _soundEnabled = true;

    void OnCreate() override;

    bool MusicEnabled() const override { return _musicEnabled; }
    void SetMusicEnabled(bool enabled) override;
    Engine::AudioSource* musicSource() const override { return _musicSource.Get(); }
    void SetMusicSource(Engine::AudioSource* source) override;
    void PlayMusic(const Engine::AudioClip* clip) override;
    void StopMusic() override;
    bool SoundEnabled() const override { return _soundEnabled; }
    void SetSoundEnabled(bool enabled) override;
    void PlaySound(const Engine::AudioClip* clip, float volume, AudioType type) override;
    void PlayDragSound(const Engine::AudioClip* clip, float volume, AudioType type) override;
    void PlayScrachSound(const Engine::AudioClip* clip, float volume, AudioType type) override;
    void StopSound(AudioType type) override;
    void PlayLoopingSound(const Engine::AudioClip* clip, float volume) override;
    void StopLoopingSound() override;
    void PlayLoopingSoundFor(const Engine::Object& owner, const Engine::AudioClip* clip,
                             float volume) override;
    void StopLoopingSoundOf(const Engine::Object& owner) override;
    void PlayEatingAndDrinkingSound(const Engine::AudioClip* clip, float volume) override;
    void StopEatingAndDrinkingSound() override;
    void PlayCommonSound(SoundType type, float volume) override;
    void PlayEmojySoundEffect(int num) override;

    // The source of a channel; any value outside the channels is the Sound channel.
    Engine::AudioSource& Channel(AudioType type) const;
    const Engine::AudioClip* CommonClip(SoundType type) const;

private:
    // Who started what the loop channel plays; empty for a loop started without an owner.
    Engine::HandleId loopOwner_;
};

}  // namespace Game
