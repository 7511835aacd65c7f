/*
 * Registers RemoveCap, which adds no fields of its own to ShowInPlaceStep.
 */
#include "game/steps/Coffe/RemoveCap.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(RemoveCap)
void RemoveCap::Describe(Engine::TypeBuilder<RemoveCap>& t) {
    (void)t;
}

}  // namespace Game
