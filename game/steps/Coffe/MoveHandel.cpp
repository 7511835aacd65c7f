/*
 * Gathers progress over several holds. OnPress runs the machine, OnRelease stops it, and
 * AnimationComplete sets the flag that makes the next release report instead of showing the hints.
 */
#include "game/steps/Coffe/MoveHandel.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MoveHandel)
void MoveHandel::Describe(Engine::TypeBuilder<MoveHandel>& t) {
    t.Field("MachineAnim", &MoveHandel::MachineAnim)
        .Field("Particle", &MoveHandel::Particle)
        .Field("isAnimationComplete", &MoveHandel::isAnimationComplete)
        .Method("AnimationComplete", &MoveHandel::AnimationComplete)
        .Plays(Engine::Gesture::Hold, 1)
        .DoneWhen("isAnimationComplete");
}

void MoveHandel::OnPress() {
    InputsHandler::OnPress();
    // Once the clip has ended, a press must not start the machine again.
    if (isAnimationComplete) return;
    MachineAnim->SetEnabled(true);
    Particle->SetActive(true);
    Vibration().playVibration();
    HideHints();
    Audio().PlayLoopingSound(EffectSound, 1);
}

// Arrives while the handle is held, so it just records the end; sound and vibration go on until
// the release.
void MoveHandel::AnimationComplete() {
    isAnimationComplete = true;
    Particle->SetActive(false);
    MachineAnim->SetEnabled(false);
    HideHints();
}

void MoveHandel::OnRelease() {
    InputsHandler::OnRelease();
    // Stopping comes before the check below, so an early release and the final one both leave the
    // machine still and silent.
    Vibration().StopVibration();
    MachineAnim->SetEnabled(false);
    Particle->SetActive(false);
    Audio().StopSound(AudioType::Loop);
    if (!isAnimationComplete) {
        ShowHints();
        return;
    }
    Steps::DisableSelf(*this);
    Steps::PlayStars();
    Steps::Report(*this);
}

}  // namespace Game
