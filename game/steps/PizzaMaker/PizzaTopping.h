#pragma once
// PizzaTopping: the sauce spoon rubbed over the dough (a paint surface). Held, the spoon and its sauce
// show; released, it pops (and hides, with isHideAbleSprite); once the surface is done it reports one
// part, otherwise the hints come back.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class PizzaTopping : public InputsHandler {
    ENGINE_COMPONENT(PizzaTopping, InputsHandler)
    static void Describe(Engine::TypeBuilder<PizzaTopping>& t);

    // The sauce being spread.
    Engine::Ref<MakeAbleSprite> makeAble;
    // Optional: the sauce on the spoon.
    Engine::Ref<Engine::SpriteRenderer> SouceOnSpoon;
    // Hide the spoon on release.
    bool isHideAbleSprite = true;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
