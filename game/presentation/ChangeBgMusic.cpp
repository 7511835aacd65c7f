/*
 * Switches the music channel to this component's clip, unless the stored setting has music off.
 */
#include "game/presentation/ChangeBgMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"

namespace Game {

ENGINE_REGISTER(ChangeBgMusic)
void ChangeBgMusic::Describe(Engine::TypeBuilder<ChangeBgMusic>& t) {
    t.Field("NewBgSound", &ChangeBgMusic::NewBgSound).Method("ChangeMusic", &ChangeBgMusic::ChangeMusic);
}

void ChangeBgMusic::ChangeMusic() {
    // Zero means music is on; any other value returns before the services are touched.
    if (Engine::StoredSettings::GetInt(GameConstants::musicStatus) != 0) return;
    IAudioService& audio = ServiceLocator::Services().Audio();
    // A missing source skips only the volume change; PlayMusic is still called.
    if (Engine::AudioSource* music = audio.musicSource()) music->SetVolume(1);
    audio.PlayMusic(NewBgSound);
}

}  // namespace Game
