/*
 * Registers the component and exposes its id through reflection.
 */
#include "game/core/BtnId.h"

#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(BtnId)
void BtnId::Describe(Engine::TypeBuilder<BtnId>& t) {
    t.Field("id", &BtnId::id);
}

}  // namespace Game
