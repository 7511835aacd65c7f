/*
 * Adds to the hold step a method that data can call by name to stop the Loop audio channel.
 */
#include "game/steps/Applepie/RollDough.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"

namespace Game {

ENGINE_REGISTER(RollDough)
void RollDough::Describe(Engine::TypeBuilder<RollDough>& t) {
    t.Method("StopSound", &RollDough::StopSound);
}

void RollDough::StopSound() {
    Audio().StopSound(AudioType::Loop);
}

}  // namespace Game
