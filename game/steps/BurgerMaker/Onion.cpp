/*
 * Reacts to the onion reaching its slot during the drag, without waiting for the release. OnDrag
 * starts AddOnion, a timed sequence that retires the onion, plays the fall and slides the bowl
 * off. Only then does it unlock the next item and report, 1.4 s after the start (0.4 + 1).
 */
#include "game/steps/BurgerMaker/Onion.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(Onion)
void Onion::Describe(Engine::TypeBuilder<Onion>& t) {
    t.Field("Onion_P", &Onion::Onion_P)
        .Field("Active_Item", &Onion::Active_Item)
        .Field("Current_Indication", &Onion::Current_Indication)
        .Field("Next_item_BoxCollider", &Onion::Next_item_BoxCollider)
        .Field("Next_Indication", &Onion::Next_Indication)
        .Field("Onion_Bowl", &Onion::Onion_Bowl)
        .Field("loadingBar", &Onion::loadingBar)
        .Plays(Engine::Gesture::Reach, 1);
}

void Onion::OnStart() {
    InputsHandler::OnStart();
    BaseInputHandler::StartFunc();
}

void Onion::OnDrag() {
    InputsHandler::OnDrag();
    if (Steps::ReachedSlot(*this)) StartSequence(AddOnion());
}

Engine::Sequence Onion::AddOnion() {
    Steps::TaskEvent(*this);
    Current_Indication->SetActive(false);
    // Switched off before the first wait, so the onion takes no new touch while the sequence runs.
    boxCollider2D->SetEnabled(false);
    Steps::HideByScale(GetTransform());
    Onion_P->Play();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    co_await Wait(0.4f);

    Tween::LocalMove(Onion_Bowl->GetTransform(), Engine::Vector3{10, 0, 0}, 1)
        .SetEase(Engine::Ease::OutBounce);
    Active_Item->SetActive(true);
    // As long as the bowl's slide, so the bowl has finished moving when the next item appears.
    co_await Wait(1);

    loadingBar->SetActive(true);
    Next_item_BoxCollider->SetActive(true);
    // Activating the object does not enable a collider that was disabled on its own, so both are
    // switched on.
    Engine::Require(Next_item_BoxCollider->GetComponent<Engine::BoxCollider2D>()).SetEnabled(true);
    Next_Indication->SetActive(true);
    Steps::Report(*this);
}

}  // namespace Game
