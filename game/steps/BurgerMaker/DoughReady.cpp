/*
 * Moves a patty onto its plate: OnDrag waits for the slot to be reached, then OnPlate swaps the
 * dragged patty for the one on the plate. After a pause it either prepares the next portion or,
 * for the last one, goes straight to the report.
 */
#include "game/steps/BurgerMaker/DoughReady.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Wait;

ENGINE_REGISTER(DoughReady)
void DoughReady::Describe(Engine::TypeBuilder<DoughReady>& t) {
    t.Field("Active_Meat_In_Plate", &DoughReady::Active_Meat_In_Plate)
        .Field("Plate_Indi", &DoughReady::Plate_Indi)
        .Field("Trey_Collider", &DoughReady::Trey_Collider)
        .Field("Bowl_Indi", &DoughReady::Bowl_Indi)
        .Field("Next_Bowl_Dough", &DoughReady::Next_Bowl_Dough)
        .Field("islast", &DoughReady::islast)
        .Plays(Engine::Gesture::Reach, 1)
        .PresetInput(Engine::kPresetCanDrag | Engine::kPresetCollider);
}

void DoughReady::OnDrag() {
    InputsHandler::OnDrag();
    if (!Steps::ReachedSlot(*this)) return;
    Steps::TaskEvent(*this);
    StartSequence(OnPlate());
}

Engine::Sequence DoughReady::OnPlate() {
    Steps::HideByScale(GetTransform());
    // Switched off before the wait, so the patty takes no new touch during the second that
    // follows.
    boxCollider2D->SetEnabled(false);
    Steps::ShowWithHop(*Active_Meat_In_Plate);
    Plate_Indi->SetActive(false);
    Audio().PlayDragSound(DragSound, 1, AudioType::Drag);
    co_await Wait(1);

    // With islast set, the three next-portion references are never used. Otherwise they are
    // needed, and the next meat is handed over before this part is reported.
    if (!islast) {
        Trey_Collider->SetActive(true);
        Bowl_Indi->SetActive(true);
        Steps::HandOverTo(*Next_Bowl_Dough);
    }
    Steps::Report(*this);
}

}  // namespace Game
