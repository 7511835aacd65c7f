/*
 * Starts the cut on press, without waiting for the release.
 */
#include "game/steps/FriedChiken/CutOnChiken.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CutOnChiken)
void CutOnChiken::Describe(Engine::TypeBuilder<CutOnChiken>& t) {
    t.Field("CutAnim", &CutOnChiken::CutAnim).Plays(Engine::Gesture::Tap, 0);
}

void CutOnChiken::OnPress() {
    InputsHandler::OnPress();
    // Disabling the mark first keeps one mark to one cut; its picture is not hidden here.
    Steps::DisableSelf(*this);
    CutAnim->SetEnabled(true);
}

}  // namespace Game
