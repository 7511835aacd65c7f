/*
 * Plays the referenced voice source on request, unless the stored sound switch is off.
 */
#include "game/presentation/CharVoice.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"

namespace Game {

ENGINE_REGISTER(CharVoice)
void CharVoice::Describe(Engine::TypeBuilder<CharVoice>& t) {
    t.Field("chrVoice", &CharVoice::chrVoice).Method("PlaySound", &CharVoice::PlaySound);
}

void CharVoice::PlaySound() {
    // Here 0 means sound is on; a nonzero value returns before the source is looked up.
    if (Engine::StoredSettings::GetInt(GameConstants::soundStatus) != 0) return;
    if (Engine::AudioSource* voice = chrVoice.Get()) voice->Play();
}

}  // namespace Game
