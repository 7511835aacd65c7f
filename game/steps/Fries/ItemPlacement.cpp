/*
 * Completes the placement within the release call itself, with no sequence: the dragged potato is
 * put out of use, the machine's one is shown and the part is reported at once.
 */
#include "game/steps/Fries/ItemPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ItemPlacement)
void ItemPlacement::Describe(Engine::TypeBuilder<ItemPlacement>& t) {
    t.Field("placementItem", &ItemPlacement::placementItem).Plays(Engine::Gesture::DragToSlot, 1);
}

void ItemPlacement::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    // Dragging and the collider are switched off before the report, so the placed potato cannot be
    // picked up and counted again.
    canDrag = false;
    HideImage();
    boxCollider2D->SetEnabled(false);
    placementItem->SetActive(true);
    Steps::HideByScale(GetTransform());
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Steps::Report(*this);
}

}  // namespace Game
