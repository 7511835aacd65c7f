/*
 * Closes the grinder and hands the player on to its handle. A tap and a call by name both go
 * through CapOpenFunc, which starts the CloseLid sequence. That sequence shows the closed lid,
 * brings up the grinding controls, hides the open lid and reports last.
 */
#include "game/steps/BurgerMaker/Cap_Open.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/analytics/CustomAnalyticalmanager.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(Cap_Open)
void Cap_Open::Describe(Engine::TypeBuilder<Cap_Open>& t) {
    t.Field("Close_Cap", &Cap_Open::Close_Cap)
        .Field("Open_Cap", &Cap_Open::Open_Cap)
        .Field("Cap_Open_Indi", &Cap_Open::Cap_Open_Indi)
        .Field("Loading_Bar_All_Item", &Cap_Open::Loading_Bar_All_Item)
        .Field("Handle_Rotate", &Cap_Open::Handle_Rotate)
        .Field("Rotate_indication", &Cap_Open::Rotate_indication)
        .Method("CapOpenFunc", &Cap_Open::CapOpenFunc)
        .Reports(1)
        .Plays(Engine::Gesture::Tap, 1)
        .EndsInputByHiding("Open_Cap");
}

void Cap_Open::OnStart() {
    InputsHandler::OnStart();
    // The task event is sent when the step starts, not when the lid is tapped.
    Steps::TaskEvent(*this);
}

void Cap_Open::OnPress() {
    InputsHandler::OnPress();
    CapOpenFunc();
}

void Cap_Open::CapOpenFunc() {
    // Returns at once; the visible changes begin 0.1 s later inside the sequence.
    StartSequence(CloseLid());
}

Engine::Sequence Cap_Open::CloseLid() {
    co_await Wait(0.1f);
    Engine::Transform& lid = Close_Cap->GetTransform();
    Close_Cap->SetActive(true);
    // Turns the lid to a local angle of 0 in 0.2 s. Nothing waits for the swing, so the lines
    // below run while the lid is still moving.
    Tween::LocalRotate(lid, 0, 0.2f);
    Steps::Hop(lid);
    // Activating the object does not switch on a disabled renderer, so both are needed for the lid
    // to be seen.
    Engine::Require(Close_Cap->GetComponent<Engine::SpriteRenderer>()).SetEnabled(true);
    Cap_Open_Indi->SetActive(false);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Loading_Bar_All_Item->SetActive(true);
    // The handle's collider is enabled only now, with the lid closing and the bar already shown.
    Handle_Rotate->SetEnabled(true);
    CustomAnalyticalmanager::TaskDictionary("Hendel");
    Rotate_indication->SetActive(true);
    // When this script sits on the open lid, hiding it ends its input; the rest of this step still runs.
    Open_Cap->SetActive(false);
    Steps::Report(*this);
}

}  // namespace Game
