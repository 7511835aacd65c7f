/*
 * Lets the knife be picked up and, on release, hands the step over to the HotDogAnim animator. No
 * slot is checked, so the first release ends the knife's part.
 */
#include "game/steps/Sandwitch/KnifCut.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
constexpr int kHeldKnifeOrder = 20;
}

ENGINE_REGISTER(KnifCut)
void KnifCut::Describe(Engine::TypeBuilder<KnifCut>& t) {
    t.Field("HotDogAnim", &KnifCut::HotDogAnim).Plays(Engine::Gesture::Release, 0);
}

void KnifCut::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kHeldKnifeOrder);
}

void KnifCut::OnRelease() {
    InputsHandler::OnRelease();
    // Switched off first, so the hidden knife cannot be used again.
    Steps::DisableSelf(*this);
    HideImage();
    HotDogAnim->SetEnabled(true);
}

}  // namespace Game
