/*
 * Plays the whole step from a single press, closing the lemon to input and starting the animation
 * and both fades together.
 */
#include "game/steps/FishLevel/Lemon.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Game {

ENGINE_REGISTER(Lemon)
void Lemon::Describe(Engine::TypeBuilder<Lemon>& t) {
    t.Field("animObj", &Lemon::animObj)
        .Field("LemonLayr", &Lemon::LemonLayr)
        .Field("LemonLayr1", &Lemon::LemonLayr1)
        .Plays(Engine::Gesture::Tap, 0);
}

void Lemon::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideImage();
    animObj->SetActive(true);
    // Both fades start in the same call, so their 3 s run side by side from the tap, not from the
    // end of the squeeze.
    Engine::Tween::Fade(*LemonLayr, 1, 3);
    Engine::Tween::Fade(*LemonLayr1, 1, 3);
    boxCollider2D->SetEnabled(false);
}

}  // namespace Game
