/*
 * Registers the component type; with no fields to describe, Describe stays empty.
 */
#include "game/steps/Souce/CollectMEat.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(CollectMEat)
void CollectMEat::Describe(Engine::TypeBuilder<CollectMEat>&) {}

}  // namespace Game
