#include "game/presentation/playTimer.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(playTimer)
void playTimer::Describe(Engine::TypeBuilder<playTimer>& t) {
    t.Field("timmerSound", &playTimer::timmerSound);
}

void playTimer::OnEnable() {
    timmerSound->SetActive(true);
}

void playTimer::OnDisable() {
    // During a scene unload the sound object may already be gone.
    if (Engine::SceneObject* o = timmerSound.Get()) o->SetActive(false);
}

}  // namespace Game
