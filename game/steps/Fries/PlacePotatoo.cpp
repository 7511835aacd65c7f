/*
 * Places each potato on its own release and uses canDrag as the group's record of what is left. No
 * separate counter is kept: each release looks through the whole group again.
 */
#include "game/steps/Fries/PlacePotatoo.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PlacePotatoo)
void PlacePotatoo::Describe(Engine::TypeBuilder<PlacePotatoo>& t) {
    t.Field("placePotatoo", &PlacePotatoo::placePotatoo)
        .Method("Check", &PlacePotatoo::Check)
        .Plays(Engine::Gesture::Release, 1)
        .UsesSlot()
        .ActivatesItself()
        .ReportsPerGroup("placePotatoo");
}

// Makes the potato draggable from the start. This matters for the group test too, since a potato
// that is not draggable counts as placed.
void PlacePotatoo::OnStart() {
    InputsHandler::OnStart();
    BaseInputHandler::StartFunc();
}

void PlacePotatoo::OnPress() {
    InputsHandler::OnPress();
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->color.a = 1;
}

void PlacePotatoo::OnRelease() {
    InputsHandler::OnRelease();
    Steps::HideByScale(GetTransform());
    // Takes the first slot without a test, so each potato needs at least one possible position.
    _positionHandler().PossiblePositions()[0]->Owner().SetActive(true);
    canDrag = false;
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Vibration().playVibration();
    boxCollider2D->SetEnabled(false);
    // canDrag is already cleared above, so this potato counts as placed. In a group of 3, the
    // first two releases still find a draggable one and the third calls Check.
    if (Steps::AllDone(placePotatoo, [](const PlacePotatoo& p) { return !p.canDrag; })) Check();
}

void PlacePotatoo::Check() {
    HideHints();
    Steps::Report(*this);
}

}  // namespace Game
