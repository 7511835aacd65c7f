/*
 * Accepts a patty only when the release finds its slot, then runs OnPlate to swap it for the one
 * on the plate. The islast flag splits the sequence: the last patty reports after 0.5 s, while the
 * others first restore the bottle and report after 0.8 s (0.5 + 0.15 + 0.15).
 */
#include "game/steps/BurgerMaker/PlatePetty.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(PlatePetty)
void PlatePetty::Describe(Engine::TypeBuilder<PlatePetty>& t) {
    t.Field("Active_Petty_In_Plate", &PlatePetty::Active_Petty_In_Plate)
        .Field("Current_Indi", &PlatePetty::Current_Indi)
        .Field("Stove_Coll", &PlatePetty::Stove_Coll)
        .Field("Oil_Bottle", &PlatePetty::Oil_Bottle)
        .Field("Oil_Bottle_Indi", &PlatePetty::Oil_Bottle_Indi)
        .Field("islast", &PlatePetty::islast)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void PlatePetty::OnRelease() {
    InputsHandler::OnRelease();
    // A miss ends here, before the hints, the input or the task event are touched, so the patty
    // can be tried again.
    if (!_positionHandler().IsPosFound()) return;
    HideHints();
    Steps::DisableSelf(*this);
    Steps::TaskEvent(*this);
    StartSequence(OnPlate());
}

Engine::Sequence PlatePetty::OnPlate() {
    Steps::HideByScale(GetTransform());
    boxCollider2D->SetEnabled(false);
    Current_Indi->SetActive(false);
    Steps::ShowWithHop(*Active_Petty_In_Plate);
    co_await Wait(0.5f);

    if (islast) {
        Steps::Report(*this);
        co_return;
    }
    Engine::Transform& bottle = Oil_Bottle->GetTransform();
    // The pour scaled the bottle down to nothing, so its size is restored first; 0.01 s makes that
    // practically instant, and the wait below lets it finish before the slide.
    Tween::Scale(bottle, Engine::Vector3{1, 1, 0}, 0.01f);
    co_await Wait(0.15f);
    Tween::LocalMove(bottle, Engine::Vector3{1.6f, -0.58f, 0}, 0.3f);
    co_await Wait(0.15f);

    Engine::Require(Oil_Bottle->GetComponent<Engine::BoxCollider2D>()).SetEnabled(true);
    Oil_Bottle_Indi->SetActive(true);
    Stove_Coll->SetActive(true);
    Steps::Report(*this);
}

}  // namespace Game
