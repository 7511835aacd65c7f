/*
 * Adds only registration and a drag-to-slot description to the shared input handling.
 */
#include "game/steps/Lobster/CutFrontPart.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(CutFrontPart)
void CutFrontPart::Describe(Engine::TypeBuilder<CutFrontPart>& t) {
    t.Plays(Engine::Gesture::DragToSlot, 0);
}

}  // namespace Game
