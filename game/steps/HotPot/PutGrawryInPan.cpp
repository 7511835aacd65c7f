/*
 * Starts two effects from one tap, the animator and the fade, and neither waits for the other.
 */
#include "game/steps/HotPot/PutGrawryInPan.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PutGrawryInPan)
void PutGrawryInPan::Describe(Engine::TypeBuilder<PutGrawryInPan>& t) {
    t.Field("Anim", &PutGrawryInPan::Anim)
        .Field("sprite", &PutGrawryInPan::sprite)
        .Plays(Engine::Gesture::Tap, 0);
}

void PutGrawryInPan::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Anim->SetEnabled(true);
    // Fades to full opacity from the sprite's present alpha, so a sprite that is already opaque
    // would show no change.
    Engine::Tween::Fade(*sprite, 1, 3);
}

}  // namespace Game
