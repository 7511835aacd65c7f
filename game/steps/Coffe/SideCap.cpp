/*
 * Registers SideCap, which adds no fields of its own to ShowInPlaceStep.
 */
#include "game/steps/Coffe/SideCap.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(SideCap)
void SideCap::Describe(Engine::TypeBuilder<SideCap>& t) {
    (void)t;
}

}  // namespace Game
