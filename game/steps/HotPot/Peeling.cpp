/*
 * Opens its own input: OnStart queues Activate by its registered name, Activate turns on dragging
 * and the collider, and the press closes the input again and starts the animation.
 */
#include "game/steps/HotPot/Peeling.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Peeling)
void Peeling::Describe(Engine::TypeBuilder<Peeling>& t) {
    t.Field("AnimObj", &Peeling::AnimObj)
        .Field("PeeldObj", &Peeling::PeeldObj)
        .Method("Activate", &Peeling::Activate)
        .Plays(Engine::Gesture::Tap, 0)
        .ActivatesItself();
}

void Peeling::OnStart() {
    InputsHandler::OnStart();
    Invoke("Activate", 1);
}

void Peeling::Activate() {
    canDrag = true;
    boxCollider2D->SetEnabled(true);
}

void Peeling::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    AnimObj->SetEnabled(true);
    // Shown at the tap, together with the start of the animation, not at its end.
    PeeldObj->SetActive(true);
}

}  // namespace Game
