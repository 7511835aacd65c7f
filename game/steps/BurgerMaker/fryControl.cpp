/*
 * Leads the frying scene from the pan's arrival to the first hint at the oil bottle. OnStart
 * slides the pan in and unlocks the stove button when the slide completes. Stove is called from
 * outside by its registered name and starts LightStove, which swaps the button, lights the fire
 * and brings in the bottle.
 */
#include "game/steps/BurgerMaker/fryControl.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(fryControl)
void fryControl::Describe(Engine::TypeBuilder<fryControl>& t) {
    t.Field("On_Btn", &fryControl::On_Btn)
        .Field("Off_Btn", &fryControl::Off_Btn)
        .Field("Oil_Bottle", &fryControl::Oil_Bottle)
        .Field("Fire", &fryControl::Fire)
        .Field("Indication_Stove_Btn", &fryControl::Indication_Stove_Btn)
        .Field("Indication_Oil_Bottle", &fryControl::Indication_Oil_Bottle)
        .Field("Fire_s", &fryControl::Fire_s)
        .Field("Pan", &fryControl::Pan)
        .Field("DragSound", &fryControl::DragSound)
        .Method("Stove", &fryControl::Stove)
        .RunsOnce();
}

void fryControl::OnStart() {
    // This class is a plain component, not an input handler, so it fetches the audio service from
    // the locator itself.
    ServiceLocator::Services().Audio().PlaySound(DragSound, 1, AudioType::Sound);
    Tween::LocalRotate(*Pan, 0, 1);
    // The button is unlocked in the completion callback, so the stove cannot be lit before the pan
    // has arrived, 1 s after the start.
    Tween::LocalMove(*Pan, Engine::Vector3{0.83f, 1.23f, 0}, 1)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self = Engine::Ref<fryControl>(this)] {
            Engine::Require(self->Off_Btn->GetComponent<Engine::BoxCollider2D>()).SetEnabled(true);
            self->Indication_Stove_Btn->SetActive(true);
        });
}

void fryControl::Stove() {
    StartSequence(LightStove());
}

Engine::Sequence fryControl::LightStove() {
    // Lets Stove return first, so the button whose report calls it is not deactivated in the
    // middle of that call.
    co_await Wait(0.01f);
    Off_Btn->SetActive(false);
    On_Btn->SetActive(true);
    Indication_Stove_Btn->SetActive(false);
    Tween::LocalMove(Oil_Bottle->GetTransform(), Engine::Vector3{1.36f, -1.83f, 0}, 1);
    Fire->SetActive(true);
    // The flame's source is played directly, not through the audio service, so the sound setting
    // is checked here; 0 is the value that lets it play.
    if (Engine::StoredSettings::GetInt(GameConstants::soundStatus) == 0) Fire_s->Play();
    // Just longer than the 1 s slide, so the marker appears once the bottle has come to rest.
    co_await Wait(1.01f);
    Indication_Oil_Bottle->SetActive(true);
}

}  // namespace Game
