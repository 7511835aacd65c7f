/*
 * Registers the component type; with no fields to describe, Describe stays empty.
 */
#include "game/steps/Sandwitch/SceneMaker.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(SceneMaker)
void SceneMaker::Describe(Engine::TypeBuilder<SceneMaker>&) {}

}  // namespace Game
