/*
 * Registers the rice with a drag gesture that reports nothing itself; press and release stay those
 * of InputsHandler.
 */
#include "game/steps/Sushi/PutRiceInOvenBowl.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(PutRiceInOvenBowl)
void PutRiceInOvenBowl::Describe(Engine::TypeBuilder<PutRiceInOvenBowl>& t) {
    t.Field("anim", &PutRiceInOvenBowl::anim, "not read").Plays(Engine::Gesture::DragToSlot, 0);
}

}  // namespace Game
