/*
 * Registers the component type so scenes can hold it; with no fields to describe, Describe stays
 * empty.
 */
#include "game/steps/Souce/VagitableCuttingSelection.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(VagitableCuttingSelection)
void VagitableCuttingSelection::Describe(Engine::TypeBuilder<VagitableCuttingSelection>&) {}

}  // namespace Game
