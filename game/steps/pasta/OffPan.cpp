/*
 * Splits the tap in two: the press at once disables the knob and hides the flame, and a sequence
 * then plays the timed part and reports at its end.
 */
#include "game/steps/pasta/OffPan.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OffPan)
void OffPan::Describe(Engine::TypeBuilder<OffPan>& t) {
    t.Field("PlayFire", &OffPan::PlayFire)
        .Field("Cap", &OffPan::Cap)
        .Field("fireSound", &OffPan::fireSound)
        .Field("BoiledPassta", &OffPan::BoiledPassta)
        .Plays(Engine::Gesture::Tap, 1);
}

void OffPan::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    PlayFire->SetActive(false);
    // The sound switch is read now: with sound off the noise object is left as it is.
    if (Audio().SoundEnabled()) fireSound->SetActive(false);
    StartSequence(LiftTheLid());
}

Engine::Sequence OffPan::LiftTheLid() {
    co_await Engine::WaitTween(Engine::Tween::LocalRotate(GetTransform(), 0, 0.5f));
    Engine::Tween::LocalMoveY(*Cap, 2.24f, 0.6f);
    // The 0.6 second delay equals the lift above, so the lid goes sideways only once it is up.
    Engine::Tween::LocalMoveX(*Cap, 10, 1).SetDelay(0.6f);
    BoiledPassta->SetEnabled(true);
    // Shorter than the lid's 1.6 seconds of travel: the part is reported with the lid still
    // sliding.
    co_await Engine::Wait(0.7f);
    Steps::Report(*this);
}

}  // namespace Game
