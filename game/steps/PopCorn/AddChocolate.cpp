/*
 * Runs a scoop on press and, on a release over the slot, swaps the spoon for an animated object.
 * The scoop is a sequence that OnPress starts without waiting for it, while the slot result comes
 * from the position handler.
 */
#include "game/steps/PopCorn/AddChocolate.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddChocolate)
void AddChocolate::Describe(Engine::TypeBuilder<AddChocolate>& t) {
    t.Field("ChocolateOnthis", &AddChocolate::ChocolateOnthis)
        .Field("ChocolateAddingAnim", &AddChocolate::ChocolateAddingAnim)
        .Method("MoveBackChocolateBox", &AddChocolate::MoveBackChocolateBox)
        .Plays(Engine::Gesture::DragToSlot, 0);
}

void AddChocolate::OnPress() {
    InputsHandler::OnPress();
    // The listed times add up to 0.6 s, so a quick release can arrive while the scoop is still
    // under way.
    StartSequence(Steps::Scoop(*this, {.content = ChocolateOnthis,
                                       .tilt = 30,
                                       .tiltTime = 0.1f,
                                       .waitAfterTilt = 0.1f,
                                       .fadeTime = 0.1f,
                                       .waitAfterFade = 0.1f,
                                       .backTime = 0.2f}));
}

void AddChocolate::OnRelease() {
    InputsHandler::OnRelease();
    // A drop elsewhere changes nothing here: the spoon stays enabled and the next press scoops
    // again.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    HideImage();
    // The chocolate has a renderer of its own, so it is switched off as well as the spoon's image.
    ChocolateOnthis->SetEnabled(false);
    ChocolateAddingAnim->SetActive(true);
}

void AddChocolate::MoveBackChocolateBox() {
    // Nothing in this class calls this method; it is reached by the name registered in Describe,
    // so the two must stay in step.
    Engine::Tween::MoveX(HintAnimation->GetTransform(), 50, 0.5f);
}

}  // namespace Game
