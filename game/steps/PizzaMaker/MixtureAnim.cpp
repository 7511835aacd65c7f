/*
 * Registers the type with an empty description, exposing no fields or methods.
 */
#include "game/steps/PizzaMaker/MixtureAnim.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(MixtureAnim)
void MixtureAnim::Describe(Engine::TypeBuilder<MixtureAnim>&) {}

}  // namespace Game
