/*
 * Lights the stove within a single press: the knob is locked, the flame and pan are switched on,
 * and the part is reported in the same call.
 */
#include "game/steps/Sandwitch/StoveOn.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(StoveOn)
void StoveOn::Describe(Engine::TypeBuilder<StoveOn>& t) {
    t.Field("Pan", &StoveOn::Pan)
        .Field("Flam", &StoveOn::Flam)
        .Field("stoveSound", &StoveOn::stoveSound)
        .Plays(Engine::Gesture::Tap, 1);
}

void StoveOn::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideHints();
    // The sound switch is read at the press itself.
    if (Steps::SoundOn()) stoveSound->SetActive(true);
    // With the collider off the hidden knob takes no more taps, so the part is reported once.
    boxCollider2D->SetEnabled(false);
    Flam->SetEnabled(true);
    HideImage();
    Pan->SetActive(true);
    Steps::Report(*this);
}

}  // namespace Game
