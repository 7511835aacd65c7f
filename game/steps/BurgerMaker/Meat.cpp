/*
 * Turns a tap on one piece into its placement and closes the step once the whole group is in.
 * OnPress sets this piece's flag, and PlayoutPut swaps the piece for its counterpart and looks at
 * the flags of the group. No counter is shared, so the order of the taps does not matter.
 */
#include "game/steps/BurgerMaker/Meat.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Meat)
void Meat::Describe(Engine::TypeBuilder<Meat>& t) {
    t.Field("Active_Meat", &Meat::Active_Meat)
        .Field("Meat_Indi", &Meat::Meat_Indi)
        .Field("isAllMeatPlaced", &Meat::isAllMeatPlaced)
        .Field("allmeat", &Meat::allmeat)
        .Field("handIndicator", &Meat::handIndicator)
        .Field("cap", &Meat::cap)
        .Field("isFirstMeat", &Meat::isFirstMeat)
        // The base activation asks for "ShowEvent" by name; a piece answers with its own.
        .Method("ShowEvent", &Meat::ShowFirstMeatEvent)
        .Plays(Engine::Gesture::Tap, 1)
        .ReportsPerGroup("allmeat");
}

void Meat::OnStart() {
    InputsHandler::OnStart();
    HideHints();
}

void Meat::OnPress() {
    InputsHandler::OnPress();
    boxCollider2D->SetEnabled(false);
    // Set before PlayoutPut, whose check covers this piece too; set afterwards, the last piece
    // would find itself missing and the group would not finish.
    isAllMeatPlaced = true;
    PlayoutPut();
}

void Meat::PlayoutPut() {
    Steps::HideByScale(GetTransform());
    Steps::ShowWithHop(*Active_Meat);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Meat_Indi->SetActive(false);
    if (!Steps::AllDone(allmeat, [](const Meat& piece) { return piece.isAllMeatPlaced; })) return;
    handIndicator->SetActive(true);
    cap->SetEnabled(true);
    Steps::Report(*this);
}

void Meat::ShowFirstMeatEvent() {
    if (isFirstMeat) ShowEvent();
}

}  // namespace Game
