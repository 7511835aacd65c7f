/*
 * Registers the type with an empty description: no fields, no methods.
 */
#include "game/steps/pasta/CollectItem.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(CollectItem)
void CollectItem::Describe(Engine::TypeBuilder<CollectItem>&) {}

}  // namespace Game
