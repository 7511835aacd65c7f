/*
 * Turns a drag into one placed part: the press lifts the drawing order, and the release drops it
 * again before the slot check decides whether the item is locked or stays as it was.
 */
#include "game/steps/pasta/CorrectItem.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CorrectItem)
void CorrectItem::Describe(Engine::TypeBuilder<CorrectItem>& t) {
    t.Field("correctItem", &CorrectItem::correctItem)
        .Field("IsItemPlaced", &CorrectItem::IsItemPlaced)
        .Field("ShadowImage", &CorrectItem::ShadowImage)
        .Field("TagetImage", &CorrectItem::TagetImage)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

namespace {
// Drawing orders of the right item while held and after.
constexpr int kCorrectItemHeldOrder = 10;
constexpr int kCorrectItemRestOrder = 7;
}  // namespace

void CorrectItem::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kCorrectItemHeldOrder);
}

void CorrectItem::OnRelease() {
    InputsHandler::OnRelease();
    Steps::LowerOrder(*this, kCorrectItemRestOrder);
    // The order is already back at 7 here, so a miss only has to return; canDrag and the collider
    // are untouched for another try.
    if (!_positionHandler().IsPosFound()) return;
    canDrag = false;
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    // With canDrag off as well, the placed item takes no second press and its part is reported
    // once.
    boxCollider2D->SetEnabled(false);
    ShadowImage->SetEnabled(false);
    TagetImage->SetActive(true);
    HideImage();
    Steps::Report(*this);
}

}  // namespace Game
