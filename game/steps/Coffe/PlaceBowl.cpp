/*
 * Registers PlaceBowl, which adds no fields of its own to ShowInPlaceStep.
 */
#include "game/steps/Coffe/PlaceBowl.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(PlaceBowl)
void PlaceBowl::Describe(Engine::TypeBuilder<PlaceBowl>& t) {
    (void)t;
}

}  // namespace Game
