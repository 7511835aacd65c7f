/*
 * Opens the cooker on one press, which reports without waiting for the half-second slide. The
 * noise is a separate entry point, called by its registered name.
 */
#include "game/steps/Sushi/OpenOvenCap.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OpenOvenCap)
void OpenOvenCap::Describe(Engine::TypeBuilder<OpenOvenCap>& t) {
    t.Field("BowlerSound", &OpenOvenCap::BowlerSound)
        .Method("PlayBowlerSound", &OpenOvenCap::PlayBowlerSound)
        .Plays(Engine::Gesture::Tap, 1);
}

void OpenOvenCap::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Steps::SlideOut(GetTransform(), -10, 0.5f);
    Steps::Report(*this);
}

// Sound is checked only at this call; turning it on later does not start the noise from here.
void OpenOvenCap::PlayBowlerSound() {
    if (Audio().SoundEnabled()) BowlerSound->SetActive(true);
}

}  // namespace Game
