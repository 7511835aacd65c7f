/*
 * Keeps at most one of its bottles active by hiding the whole list before showing the chosen one.
 */
#include "game/steps/Fries/BotalEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(BotalEffect)
void BotalEffect::Describe(Engine::TypeBuilder<BotalEffect>& t) {
    t.Field("BotalAnimated", &BotalEffect::BotalAnimated)
        .Method("ApplayFunction", &BotalEffect::ApplayFunction);
}

void BotalEffect::ApplayFunction(int no) {
    SetSelectedBtn(no);
    for (const auto& bottle : BotalAnimated)
        bottle->SetActive(false);
    // A number outside the list shows nothing, and since the bottles are already hidden, none is
    // left on screen.
    if (no >= 0 && static_cast<size_t>(no) < BotalAnimated.size())
        BotalAnimated[static_cast<size_t>(no)]->SetActive(true);
}

}  // namespace Game
