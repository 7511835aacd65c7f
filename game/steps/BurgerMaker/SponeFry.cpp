/*
 * Registers the component without fields, since its behaviour is all inherited.
 */
#include "game/steps/BurgerMaker/SponeFry.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(SponeFry)
void SponeFry::Describe(Engine::TypeBuilder<SponeFry>&) {}

}  // namespace Game
