/*
 * Keeps three stored switches, their sprites and the audio in step. OnEnable draws the panel from
 * the stored values; each toggle inverts its stored value, writes it, swaps the sprite and saves
 * the store last. The sound and music toggles also act on the panel's own sources and, when
 * services exist, on the sound manager, which writes the same setting with the same value.
 */
#include "game/presentation/SettingPanelScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "monetization/Services/SDK.h"

namespace Game {

using Engine::StoredSettings;

namespace {
// Only 0 counts as on; any other stored number reads as off.
bool SwitchOn(const char* key) {
    return StoredSettings::GetInt(key) == 0;
}
}  // namespace

ENGINE_REGISTER(SettingPanelScript)
void SettingPanelScript::Describe(Engine::TypeBuilder<SettingPanelScript>& t) {
    t.Field("soundImage", &SettingPanelScript::soundImage)
        .Field("musicImage", &SettingPanelScript::musicImage)
        .Field("vibrationImage", &SettingPanelScript::vibrationImage)
        .Field("musicOnOff", &SettingPanelScript::musicOnOff)
        .Field("soundOnOff", &SettingPanelScript::soundOnOff)
        .Field("vibrationOnOff", &SettingPanelScript::vibrationOnOff)
        .Field("music", &SettingPanelScript::music)
        .Field("sound", &SettingPanelScript::sound)
        .Field("loopSound", &SettingPanelScript::loopSound)
        .Field("EffectSound", &SettingPanelScript::EffectSound)
        .Method("toogleSound", &SettingPanelScript::toogleSound)
        .Method("toogleMusic", &SettingPanelScript::toogleMusic)
        .Method("toogleVibration", &SettingPanelScript::toogleVibration)
        .Method("PrivacyPolicy", &SettingPanelScript::PrivacyPolicy);
}

// Picks entry 0 for on and entry 1 for off. A missing image, or a list too short for the entry,
// leaves the picture as it was.
void SettingPanelScript::Show(Engine::UiImage* image, const std::vector<const Engine::Sprite*>& sprites,
                              bool on) {
    const size_t index = on ? 0 : 1;
    if (image && index < sprites.size()) image->sprite = sprites[index];
}

// Reads the store on each enable, so the sprites also reflect changes made elsewhere while the
// panel was closed. Music that is on is started here.
void SettingPanelScript::OnEnable() {
    Show(soundImage.Get(), soundOnOff, SwitchOn(GameConstants::soundStatus));
    Show(vibrationImage.Get(), vibrationOnOff, SwitchOn(GameConstants::vibrationStatus));
    const bool musicOn = SwitchOn(GameConstants::musicStatus);
    if (musicOn)
        if (Engine::AudioSource* m = music.Get()) m->Play();
    Show(musicImage.Get(), musicOnOff, musicOn);
}

void SettingPanelScript::SetSoundSources(bool enabled) {
    for (Engine::AudioSource* source : {sound.Get(), loopSound.Get(), EffectSound.Get()})
        if (source) source->SetEnabled(enabled);
}

void SettingPanelScript::toogleSound() {
    // The new state is the opposite of the stored one: a stored 1 reads as off, so on becomes true
    // and 0 is written.
    const bool on = !SwitchOn(GameConstants::soundStatus);
    SetSoundSources(on);
    StoredSettings::SetInt(GameConstants::soundStatus, on ? 0 : 1);
    // The sound manager keeps its own switch for every channel, common sounds included.
    if (ServiceLocator::HasServices()) ServiceLocator::Services().Audio().SetSoundEnabled(on);
    Show(soundImage.Get(), soundOnOff, on);
    StoredSettings::Save();
}

void SettingPanelScript::toogleMusic() {
    const bool on = !SwitchOn(GameConstants::musicStatus);
    StoredSettings::SetInt(GameConstants::musicStatus, on ? 0 : 1);
    // The sound manager disables its music source while music is off; it must follow the switch, or
    // the source stays silent (and a level's own music is refused) until the next load.
    if (ServiceLocator::HasServices()) ServiceLocator::Services().Audio().SetMusicEnabled(on);
    if (Engine::AudioSource* m = music.Get()) {
        if (on) {
            // Enabled before Play, because the source may have been disabled while music was off.
            m->SetEnabled(true);
            // If the sound manager holds this same source, its call above may already have started
            // it; the check avoids starting it over.
            if (!m->IsPlaying()) m->Play();
        } else {
            m->Stop();
        }
    }
    Show(musicImage.Get(), musicOnOff, on);
    StoredSettings::Save();
}

// Vibration has no audio source to update, so only the setting and the sprite change here.
void SettingPanelScript::toogleVibration() {
    const bool on = !SwitchOn(GameConstants::vibrationStatus);
    StoredSettings::SetInt(GameConstants::vibrationStatus, on ? 0 : 1);
    Show(vibrationImage.Get(), vibrationOnOff, on);
    StoredSettings::Save();
}

void SettingPanelScript::PrivacyPolicy() {
    Monetization::Runtime::MonetizationServices::SDK::VisitPrivacyPolicy();
}

}  // namespace Game
