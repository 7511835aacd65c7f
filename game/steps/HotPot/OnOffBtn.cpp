/*
 * Does its work in the press itself and reports at once, while the knob still has its half-second
 * turn to make.
 */
#include "game/steps/HotPot/OnOffBtn.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OnOffBtn)
void OnOffBtn::Describe(Engine::TypeBuilder<OnOffBtn>& t) {
    t.Field("PlayFire", &OnOffBtn::PlayFire)
        .Field("Kattel", &OnOffBtn::Kattel)
        .Field("fireSound", &OnOffBtn::fireSound)
        .Plays(Engine::Gesture::Tap, 1);
}

void OnOffBtn::OnPress() {
    InputsHandler::OnPress();
    Kattel->SetActive(true);
    Steps::DisableSelf(*this);
    PlayFire->SetEnabled(true);
    // The setting is read once, at the tap: with sound off the object is left as it is, and
    // nothing here switches it on later.
    if (Audio().SoundEnabled()) fireSound->SetActive(true);
    Engine::Tween::LocalRotate(GetTransform(), -90, 0.5f);
    Steps::Report(*this);
}

}  // namespace Game
