/*
 * Splits the switching off in two: OnPress stops the sound and the vibration and changes the
 * pictures at once, then a timed call to Complete reports the part. The stars and the finished
 * food are thus on screen before the part counts.
 */
#include "game/steps/HotPot/OffPopCornMachine.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IVfx.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OffPopCornMachine)
void OffPopCornMachine::Describe(Engine::TypeBuilder<OffPopCornMachine>& t) {
    t.Field("Particles", &OffPopCornMachine::Particles)
        .Field("TempOnBtnIcon", &OffPopCornMachine::TempOnBtnIcon)
        .Field("PopCornImageInMachine", &OffPopCornMachine::PopCornImageInMachine)
        .Method("Complete", &OffPopCornMachine::Complete)
        .Reports(1)
        .Plays(Engine::Gesture::Tap, 1);
}

void OffPopCornMachine::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    Audio().StopSound(AudioType::Loop);
    // Together with canDrag above, this closes the switch for the wait, so a second tap cannot
    // queue another Complete.
    boxCollider2D->SetEnabled(false);
    Vibration().StopVibration();
    TempOnBtnIcon->SetActive(true);
    PopCornImageInMachine->SetActive(true);
    ServiceLocator::Services().Vfx().PlayStarParticles();
    for (const auto& particle : Particles)
        particle->SetActive(false);
    // Complete is called by name, so the string must match the one registered in Describe.
    Invoke("Complete", 1.5f);
}

void OffPopCornMachine::Complete() {
    Steps::Report(*this);
}

}  // namespace Game
