/*
 * The release disables the bottle and starts a sequence that moves it onto the base, hides it and
 * only then enables the base's animator, so the colouring begins on arrival. Describe declares 0
 * parts to match.
 */
#include "game/steps/cake/BottelColors.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(BottelColors)
void BottelColors::Describe(Engine::TypeBuilder<BottelColors>& t) {
    t.Field("Targetbase", &BottelColors::Targetbase).Plays(Engine::Gesture::Release, 0).Target("Targetbase");
}

void BottelColors::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Colour());
}

Engine::Sequence BottelColors::Colour() {
    co_await Steps::MoveOnto(*this, Targetbase->GetTransform().Position());
    HideImage();
    Targetbase->SetEnabled(true);
}

}  // namespace Game
