/*
 * Watches the drag until the beater reaches its slot, then Beat switches the scene to the beating
 * animation and starts a timer. The timer calls LoadNextTask, which ends the looping sound and
 * reports.
 */
#include "game/steps/BurgerMaker/Bitter.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Bitter)
void Bitter::Describe(Engine::TypeBuilder<Bitter>& t) {
    t.Field("Current_Indi", &Bitter::Current_Indi)
        .Field("Current_Meat", &Bitter::Current_Meat)
        .Field("Meat_Anim", &Bitter::Meat_Anim)
        .Field("Bitter_Sound", &Bitter::Bitter_Sound)
        .Field("Bar_Panel_Front", &Bitter::Bar_Panel_Front)
        .Method("LoadNextTask", &Bitter::LoadNextTask)
        .Reports(1)
        .Plays(Engine::Gesture::Reach, 1);
}

void Bitter::OnStart() {
    InputsHandler::OnStart();
    // Runs the shared activation at start, so no other step has to hand over to this one.
    BaseInputHandler::StartFunc();
}

void Bitter::OnDrag() {
    InputsHandler::OnDrag();
    if (Steps::ReachedSlot(*this)) Beat();
}

void Bitter::Beat() {
    Steps::TaskEvent(*this);
    Audio().PlayLoopingSound(EffectSound, 1);
    // The method is looked up by name, so this string must match LoadNextTask. Time alone ends the
    // beating: if the clip's length changes, kBeatingSeconds has to change with it.
    Invoke("LoadNextTask", kBeatingSeconds);
    HideImage();
    Current_Indi->SetActive(false);
    Current_Meat->SetActive(false);
    Meat_Anim->SetActive(true);
    Engine::Require(Meat_Anim->GetComponent<Engine::Animator>()).SetEnabled(true);
    // A sound object plays when shown: with sound off it stays hidden.
    if (Audio().SoundEnabled()) Bitter_Sound->SetActive(true);
    Engine::Require(Bar_Panel_Front->GetComponent<Engine::Animator>()).SetEnabled(true);
}

void Bitter::LoadNextTask() {
    // The loop begun in Beat has no end of its own and would play on into the next step.
    Audio().StopSound(AudioType::Loop);
    Steps::Report(*this);
}

}  // namespace Game
