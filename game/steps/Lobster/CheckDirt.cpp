/*
 * Registers the marker type with no fields, methods or gesture described.
 */
#include "game/steps/Lobster/CheckDirt.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(CheckDirt)
void CheckDirt::Describe(Engine::TypeBuilder<CheckDirt>&) {}

}  // namespace Game
