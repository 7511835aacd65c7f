/*
 * Turns one tap into a timed show by switching scene objects on and off. OnPress starts the sound,
 * the vibration and the animation and queues two later stages by name. The second of these stages
 * also ends the sound and vibration, so they depend on it being called.
 */
#include "game/steps/PopCorn/OnPopCronMachine.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"

namespace Game {

ENGINE_REGISTER(OnPopCronMachine)
void OnPopCronMachine::Describe(Engine::TypeBuilder<OnPopCronMachine>& t) {
    t.Field("OffBtn", &OnPopCronMachine::OffBtn)
        .Field("OnBtn", &OnPopCronMachine::OnBtn)
        .Field("AnimationObj", &OnPopCronMachine::AnimationObj)
        .Field("seedObj", &OnPopCronMachine::seedObj)
        .Field("ChocoOBj", &OnPopCronMachine::ChocoOBj)
        .Field("ButterObj", &OnPopCronMachine::ButterObj)
        .Field("AddingPopCorn", &OnPopCronMachine::AddingPopCorn)
        .Field("InMachinePopcorn", &OnPopCronMachine::InMachinePopcorn)
        .Field("FromUPPopCorn", &OnPopCronMachine::FromUPPopCorn)
        .Field("FromUPPopCornBowl", &OnPopCronMachine::FromUPPopCornBowl)
        .Method("ActivatePopCornParticle", &OnPopCronMachine::ActivatePopCornParticle)
        .Method("ActivateUPcrons", &OnPopCronMachine::ActivateUPcrons)
        .Plays(Engine::Gesture::Tap, 0);
}

void OnPopCronMachine::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideImage();
    Vibration().PlayloopVibration();
    Audio().PlayLoopingSoundFor(*this, EffectSound, 1);
    OffBtn->SetActive(true);
    // With the collider off the switch takes no second tap, which would queue both stages again.
    boxCollider2D->SetEnabled(false);
    AnimationObj->SetActive(true);
    seedObj->SetActive(false);
    ChocoOBj->SetActive(false);
    ButterObj->SetActive(false);
    // Both delays count from the tap, so the second stage follows the first by 3 - 1.4 = 1.6 s.
    // The strings must match the method names registered in Describe.
    Invoke("ActivatePopCornParticle", 1.4f);
    Invoke("ActivateUPcrons", 3);
}

void OnPopCronMachine::ActivatePopCornParticle() {
    InMachinePopcorn->SetActive(true);
    AddingPopCorn->SetActive(true);
}

void OnPopCronMachine::ActivateUPcrons() {
    FromUPPopCorn->SetActive(true);
    FromUPPopCornBowl->SetActive(true);
    // Hints come back only now, once the popcorn is out and there is something to do next.
    ShowHints();
    // The popping is over: the machine's sound and buzz stop with it (they would run on to the end of
    // the level otherwise).
    Audio().StopLoopingSoundOf(*this);
    Vibration().StopVibration();
}

}  // namespace Game
