/*
 * Ties the particle object to the hold: HoldStep calls these two hooks from its press and release,
 * after it has switched the animator.
 */
#include "game/steps/bobotea/mixtureInBowl.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(mixtureInBowl)
void mixtureInBowl::Describe(Engine::TypeBuilder<mixtureInBowl>& t) {
    t.Field("Particles", &mixtureInBowl::Particles);
}

void mixtureInBowl::OnHoldBegin() {
    Particles->SetActive(true);
}
void mixtureInBowl::OnHoldEnd() {
    Particles->SetActive(false);
}

}  // namespace Game
