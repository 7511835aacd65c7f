/*
 * Acts on the press, not the release: input goes off, the bottle and its hints are hidden, and the
 * AnimObj animator is enabled.
 */
#include "game/steps/KoreanCorn/StickSouce.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(StickSouce)
void StickSouce::Describe(Engine::TypeBuilder<StickSouce>& t) {
    t.Field("AnimObj", &StickSouce::AnimObj).Plays(Engine::Gesture::Tap, 0);
}

void StickSouce::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    HideImage();
    HideHints();
    AnimObj->SetEnabled(true);
}

}  // namespace Game
