/*
 * Registers the four clips of the settings record by name; each pointer is null by default, so a
 * clip may be left unassigned.
 */
#include "game/interaction/InputAudioConfig.h"

#include "engine/audio/AudioClip.h"

namespace Game {

ENGINE_REGISTER_RECORD(InputAudioConfig)
void InputAudioConfig::Describe(Engine::TypeBuilder<InputAudioConfig>& t) {
    t.Field("PickSound", &InputAudioConfig::PickSound)
        .Field("DropSound", &InputAudioConfig::DropSound)
        .Field("DragSound", &InputAudioConfig::DragSound)
        .Field("EffectSound", &InputAudioConfig::EffectSound);
}

}  // namespace Game
