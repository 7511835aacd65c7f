/*
 * Activates the chrVoice object if the stored sound setting is 0, which means on. PlaySound is
 * registered by name in Describe, and a missing chrVoice is skipped quietly.
 */
#include "game/presentation/particlesSound.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"

namespace Game {

ENGINE_REGISTER(particlesSound)
void particlesSound::Describe(Engine::TypeBuilder<particlesSound>& t) {
    t.Field("chrVoice", &particlesSound::chrVoice).Method("PlaySound", &particlesSound::PlaySound);
}

void particlesSound::PlaySound() {
    if (Engine::StoredSettings::GetInt(GameConstants::soundStatus) != 0) return;
    if (Engine::SceneObject* sound = chrVoice.Get()) sound->SetActive(true);
}

}  // namespace Game
