/*
 * Shuts the stove down within a single press, without waiting for the release. Hints are shown at
 * the start and taken away by that press, and the report comes last, after the flame and knob have
 * changed.
 */
#include "game/steps/Sandwitch/StoveOff.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(StoveOff)
void StoveOff::Describe(Engine::TypeBuilder<StoveOff>& t) {
    t.Field("Flam", &StoveOff::Flam)
        .Field("stoveSound", &StoveOff::stoveSound)
        .Field("OnBtn", &StoveOff::OnBtn)
        .Plays(Engine::Gesture::Tap, 1);
}

void StoveOff::OnStart() {
    InputsHandler::OnStart();
    ShowHints();
}

void StoveOff::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideHints();
    // With sound off at this press the noise object is left as it is.
    if (Steps::SoundOn()) stoveSound->SetActive(false);
    // Keeps a second tap from reporting the part again.
    boxCollider2D->SetEnabled(false);
    Flam->SetEnabled(false);
    // The renderer is looked up on the knob's own object, so this component needs a SpriteRenderer
    // beside it.
    Engine::Require(Owner().GetComponent<Engine::SpriteRenderer>()).sprite = OnBtn;
    Steps::Report(*this);
}

}  // namespace Game
