/*
 * Moves the pie from bowl to plate in a timed sequence started by the press, with the component
 * disabled first so it runs once. The waits of 0.5, 0.5, 0.5 and 1 s put the report about 2.5 s
 * after the press.
 */
#include "game/steps/Applepie/PlaceApplePie.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(PlaceApplePie)
void PlaceApplePie::Describe(Engine::TypeBuilder<PlaceApplePie>& t) {
    t.Field("ApplePieInBowl", &PlaceApplePie::ApplePieInBowl)
        .Field("ApplePieInPlate", &PlaceApplePie::ApplePieInPlate)
        .Field("BowlBack", &PlaceApplePie::BowlBack)
        .Field("BowlFront", &PlaceApplePie::BowlFront)
        .Field("Fork", &PlaceApplePie::Fork)
        .Field("Knif", &PlaceApplePie::Knif)
        .Plays(Engine::Gesture::Tap, 1);
}

void PlaceApplePie::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    StartSequence(Serve());
}

Engine::Sequence PlaceApplePie::Serve() {
    Tween::LocalMoveY(*ApplePieInBowl, 3.42f, 0.5f);
    co_await Wait(0.5f);
    // The bowl disappears after the pie has been lifted out; just the renderers are turned off, so
    // the bowl objects stay active.
    BowlBack->SetEnabled(false);
    BowlFront->SetEnabled(false);
    Tween::LocalMove(*ApplePieInBowl, Engine::Vector3{1.95f, 2.15f, 0}, 0.5f);
    co_await Wait(0.5f);
    // The moving pie is swapped for the plate's own once its tween has had time to end.
    ApplePieInBowl->Owner().SetActive(false);
    ApplePieInPlate->Owner().SetActive(true);
    co_await Wait(0.5f);
    Fork->SetActive(true);
    Knif->SetActive(true);
    co_await Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
