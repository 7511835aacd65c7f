/*
 * Registers a bare flag that the dispenser's code sets and reads; the component has no behaviour
 * of its own.
 */
#include "game/steps/Tokoyami/ItemsCheck.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(ItemsCheck)
void ItemsCheck::Describe(Engine::TypeBuilder<ItemsCheck>& t) {
    t.Field("IsItemSelected", &ItemsCheck::IsItemSelected);
}

}  // namespace Game
