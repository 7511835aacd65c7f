/*
 * Fries a patty that was released on its slot. OnRelease checks the slot, locks the patty and
 * starts Fry, which replaces it with the one in the pan, runs the sound, smoke and loading bar,
 * and then prepares the turning. The report comes 5.5 s after the start (1 + 4.5), when the spoon
 * has been made usable.
 */
#include "game/steps/BurgerMaker/pettyMove.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(pettyMove)
void pettyMove::Describe(Engine::TypeBuilder<pettyMove>& t) {
    t.Field("Active_Meat_Simple_Petty", &pettyMove::Active_Meat_Simple_Petty)
        .Field("Current_Indi", &pettyMove::Current_Indi)
        .Field("Smoke_P", &pettyMove::Smoke_P)
        .Field("Loading_Panel", &pettyMove::Loading_Panel)
        .Field("Loading_Bar_front", &pettyMove::Loading_Bar_front)
        .Field("Oil_Layer", &pettyMove::Oil_Layer)
        .Field("Spoon_Indi", &pettyMove::Spoon_Indi)
        .Field("Spoon_Drag", &pettyMove::Spoon_Drag)
        .Field("Stove_Coll", &pettyMove::Stove_Coll)
        .Field("OtherPlate", &pettyMove::OtherPlate)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void pettyMove::OnPress() {
    InputsHandler::OnPress();
    // The hints go as soon as the patty is picked up, whether or not it then reaches the pan.
    HideHints();
}

void pettyMove::OnRelease() {
    InputsHandler::OnRelease();
    // After a miss canDrag is left as it was, and neither the task event nor the sequence starts.
    if (!_positionHandler().IsPosFound()) return;
    // Locked before the sequence, so the patty cannot be picked up again while its counterpart
    // fries.
    canDrag = false;
    Steps::TaskEvent(*this);
    StartSequence(Fry());
}

Engine::Sequence pettyMove::Fry() {
    Steps::HideByScale(GetTransform());
    boxCollider2D->SetEnabled(false);
    Steps::ShowWithHop(*Active_Meat_Simple_Petty);
    Stove_Coll->SetActive(false);
    Audio().PlayDragSound(DragSound, 1, AudioType::Drag);
    // Gives the patty time to land before the frying sound and the smoke begin.
    co_await Wait(1);

    Audio().PlayLoopingSound(EffectSound, 1);
    Current_Indi->SetActive(false);
    Loading_Panel->SetActive(true);
    // Restart plays the bar from its beginning, even if it has already run.
    Engine::Require(Loading_Bar_front->GetComponent<Engine::Animator>()).Restart();
    Smoke_P->Play();
    // The oil is gone after 3 s, 1.5 s before the frying ends.
    Tween::Scale(Oil_Layer->GetTransform(), 0, 3);
    co_await Wait(4.5f);

    Audio().StopSound(AudioType::Loop);
    Tween::Move(*OtherPlate, Engine::Vector3{-2.98f, -2.0191f, 0}, 0.2f);
    // The spoon is shown before it slides in, so that its arrival is seen; the sequence does not
    // wait for the 0.2 s move.
    Spoon_Drag->SetActive(true);
    Tween::Move(Spoon_Drag->GetTransform(), Engine::Vector3{-1.75f, -1.2f, 0}, 0.2f);
    Spoon_Indi->SetActive(true);
    Engine::Require(Spoon_Drag->GetComponent<Engine::BoxCollider2D>()).SetEnabled(true);
    Loading_Panel->SetActive(false);
    Steps::Report(*this);
}

}  // namespace Game
