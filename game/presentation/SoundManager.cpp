/*
 * Plays music and sounds through a set of audio sources, gated by two flags that mirror the stored
 * settings. OnCreate loads the flags; after that SetMusicEnabled and SetSoundEnabled keep flag,
 * store and sources together, and the play methods return early while their flag is off. The loop
 * channel also remembers an owner, so that one object cannot stop a loop another has since taken
 * over. A channel's source must be assigned before something is played or stopped on it.
 */
#include "game/presentation/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"

namespace Game {

using Engine::StoredSettings;

ENGINE_REGISTER(SoundManager)
void SoundManager::Describe(Engine::TypeBuilder<SoundManager>& t) {
    t.Field("_musicSource", &SoundManager::_musicSource)
        .Field("_soundSource", &SoundManager::_soundSource)
        .Field("_effectSource", &SoundManager::_effectSource)
        .Field("_dragSource", &SoundManager::_dragSource)
        .Field("_loopSource", &SoundManager::_loopSource)
        .Field("_EatingDrinking", &SoundManager::_EatingDrinking)
        .Field("_buttonSound", &SoundManager::_buttonSound)
        .Field("_popupSound", &SoundManager::_popupSound)
        .Field("_failSound", &SoundManager::_failSound)
        .Field("_winSound", &SoundManager::_winSound)
        .Field("_coinsAddSound", &SoundManager::_coinsAddSound)
        .Field("_coinsCountSound", &SoundManager::_coinsCountSound)
        .Field("_timeOutSound", &SoundManager::_timeOutSound)
        .Field("_confettiSound", &SoundManager::_confettiSound)
        .Field("_bgMusic", &SoundManager::_bgMusic)
        .Field("_toolAppearSound", &SoundManager::_toolAppearSound)
        .Field("EmojySounds", &SoundManager::EmojySounds)
        .Field("_musicEnabled", &SoundManager::_musicEnabled)
        .Field("_soundEnabled", &SoundManager::_soundEnabled)
        .Method("SetMusicEnabled", &SoundManager::SetMusicEnabled)
        .Method("PlayEmojySoundEffect", &SoundManager::PlayEmojySoundEffect);
}

// Swaps the reference only: the old source is not stopped, and the new one takes on the music
// switch at the next SetMusicEnabled call.
void SoundManager::SetMusicSource(Engine::AudioSource* source) {
    _musicSource = Engine::Ref<Engine::AudioSource>(source);
}

void SoundManager::OnCreate() {
    // The setter writes the value back as 0 or 1, so any other stored number is turned into 1,
    // meaning off.
    SetMusicEnabled(StoredSettings::GetInt(GameConstants::musicStatus) == 0);
    SetSoundEnabled(StoredSettings::GetInt(GameConstants::soundStatus) == 0);
    if (_musicEnabled && _bgMusic) PlayMusic(_bgMusic);
}

// Returns a reference, so the chosen channel must have a source.
Engine::AudioSource& SoundManager::Channel(AudioType type) const {
    switch (type) {
        case AudioType::Effect:
            return *_effectSource;
        case AudioType::Drag:
            return *_dragSource;
        case AudioType::Loop:
            return *_loopSource;
        case AudioType::EatingDrinking:
            return *_EatingDrinking;
        default:
            return *_soundSource;
    }
}

// Gives null for a value outside the list and for a clip that was not assigned; PlayCommonSound
// treats both as nothing to play.
const Engine::AudioClip* SoundManager::CommonClip(SoundType type) const {
    switch (type) {
        case SoundType::Button:
            return _buttonSound;
        case SoundType::Popup:
            return _popupSound;
        case SoundType::Fail:
            return _failSound;
        case SoundType::Win:
            return _winSound;
        case SoundType::CoinAdd:
            return _coinsAddSound;
        case SoundType::CoinCount:
            return _coinsCountSound;
        case SoundType::TimeOut:
            return _timeOutSound;
        case SoundType::Confetti:
            return _confettiSound;
        case SoundType::ToolAppear:
            return _toolAppearSound;
    }
    return nullptr;
}

void SoundManager::SetMusicEnabled(bool enabled) {
    // The flag is set first because PlayMusic, called at the end, refuses to play while it is
    // false.
    _musicEnabled = enabled;
    StoredSettings::SetInt(GameConstants::musicStatus, enabled ? 0 : 1);
    Engine::AudioSource* music = _musicSource.Get();
    // Without a source, the flag and the stored setting are still updated.
    if (!music) return;
    music->SetEnabled(enabled);
    if (!enabled)
        music->Stop();
    else if (!music->IsPlaying() && _bgMusic)
        PlayMusic(_bgMusic);
}

void SoundManager::PlayMusic(const Engine::AudioClip* clip) {
    if (!_musicEnabled) return;
    Engine::AudioSource& music = *_musicSource;
    music.clip = clip;
    music.loop = true;
    music.Play();
}

void SoundManager::StopMusic() {
    _musicSource->Stop();
}

// Switching off disables and stops the listed sources; switching on enables them again but
// restarts nothing, so a loop cut off here has to be requested anew. Unassigned sources are
// skipped.
void SoundManager::SetSoundEnabled(bool enabled) {
    _soundEnabled = enabled;
    StoredSettings::SetInt(GameConstants::soundStatus, enabled ? 0 : 1);
    for (Engine::Ref<Engine::AudioSource>* channel :
         {&_soundSource, &_effectSource, &_loopSource, &_dragSource}) {
        Engine::AudioSource* source = channel->Get();
        if (!source) continue;
        source->SetEnabled(enabled);
        if (!enabled) source->Stop();
    }
}

// Replaces whatever clip the channel holds, so a new sound on the same channel takes over from the
// last.
void SoundManager::PlaySound(const Engine::AudioClip* clip, float volume, AudioType type) {
    if (!_soundEnabled) return;
    Engine::AudioSource& channel = Channel(type);
    channel.clip = clip;
    channel.SetVolume(volume);
    // Reset each time, because PlayLoopingSound leaves the loop channel set to repeat.
    channel.loop = false;
    channel.Play();
}

// Plays as a one-shot, without assigning the channel's clip, volume or loop setting as PlaySound
// does.
void SoundManager::PlayDragSound(const Engine::AudioClip* clip, float volume, AudioType type) {
    if (!_soundEnabled) return;
    Channel(type).PlayOneShot(clip, volume);
}

void SoundManager::PlayScrachSound(const Engine::AudioClip* clip, float volume, AudioType type) {
    if (!_soundEnabled) return;
    Engine::AudioSource& channel = Channel(type);
    // Repeated calls, such as one per frame of a movement, are dropped while the channel is still
    // playing, so the sound does not pile up.
    if (!channel.IsPlaying()) channel.PlayOneShot(clip, volume);
}

void SoundManager::StopSound(AudioType type) {
    Channel(type).Stop();
    if (type == AudioType::Loop) loopOwner_ = {};
}

void SoundManager::PlayLoopingSound(const Engine::AudioClip* clip, float volume) {
    // Cleared before the sound check, so even a muted request ends the previous owner's claim.
    loopOwner_ = {};
    if (!_soundEnabled) return;
    Engine::AudioSource& channel = *_loopSource;
    channel.clip = clip;
    channel.SetVolume(volume);
    channel.loop = true;
    channel.Play();
}

void SoundManager::StopLoopingSound() {
    _loopSource->Stop();
    loopOwner_ = {};
}

void SoundManager::PlayLoopingSoundFor(const Engine::Object& owner, const Engine::AudioClip* clip,
                                       float volume) {
    PlayLoopingSound(clip, volume);
    // Set after the call above, which clears the owner. It is recorded even while sound is off.
    loopOwner_ = owner.Handle();
}

// Stops the loop only for its current owner. If A starts a loop and B then starts another, a late
// stop from A is ignored and B's loop goes on. Generation 0 means the loop has no owner.
void SoundManager::StopLoopingSoundOf(const Engine::Object& owner) {
    if (loopOwner_.generation == 0 || !(loopOwner_ == owner.Handle())) return;
    StopLoopingSound();
}

// Loops on a source of its own, so it can run beside the loop channel until
// StopEatingAndDrinkingSound.
void SoundManager::PlayEatingAndDrinkingSound(const Engine::AudioClip* clip, float volume) {
    if (!_soundEnabled) return;
    Engine::AudioSource& channel = *_EatingDrinking;
    channel.clip = clip;
    channel.SetVolume(volume);
    channel.loop = true;
    channel.Play();
}

void SoundManager::StopEatingAndDrinkingSound() {
    _EatingDrinking->Stop();
}

void SoundManager::PlayCommonSound(SoundType type, float volume) {
    if (!_soundEnabled) return;
    // Common sounds share the drag source and play there as one-shots, so they do not replace its
    // clip.
    if (const Engine::AudioClip* clip = CommonClip(type)) _dragSource->PlayOneShot(clip, volume);
}

void SoundManager::PlayEmojySoundEffect(int num) {
    // The negative test comes before the cast, which would turn -1 into a huge index. With three
    // voices, 0 to 2 play and 3 is ignored.
    if (!_soundEnabled || num < 0 || static_cast<size_t>(num) >= EmojySounds.size()) return;
    EmojySounds[static_cast<size_t>(num)]->Play();
}

}  // namespace Game
