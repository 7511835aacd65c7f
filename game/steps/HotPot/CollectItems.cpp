/*
 * Lets a set of ingredients finish as one part without a shared counter: each ingredient holds the
 * list of the set and a flag of its own, and each release scans those flags. ItemsActivate opens
 * the set, OnPress sets the flag, OnRelease starts the jump and tests the set, and the landing
 * callback swaps the ingredient for its basket copy.
 */
#include "game/steps/HotPot/CollectItems.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/Jumps.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CollectItems)
void CollectItems::Describe(Engine::TypeBuilder<CollectItems>& t) {
    t.Field("BasketItem", &CollectItems::BasketItem)
        .Field("getItems", &CollectItems::getItems)
        .Field("isItemSelected", &CollectItems::isItemSelected)
        .Method("ItemsActivate", &CollectItems::ItemsActivate)
        .Plays(Engine::Gesture::Release, 1)
        .Target("BasketItem")
        .ReportsPerGroup("getItems");
}

void CollectItems::ItemsActivate() {
    for (const auto& item : getItems) {
        item->boxCollider2D->SetEnabled(true);
        item->canDrag = true;
    }
    ShowHints();
}

void CollectItems::OnPress() {
    InputsHandler::OnPress();
    // Set at the press, so the scan in OnRelease already counts this ingredient.
    isItemSelected = true;
}

namespace {
Engine::Callback<void()> LandInBasket(Engine::Ref<CollectItems> item) {
    // The callback runs after OnRelease has returned, so it keeps its own Ref to the ingredient.
    return [item] {
        item->HideImage();
        item->BasketItem->SetActive(true);
        ServiceLocator::Services().Audio().PlayDragSound(item->EffectSound, 1, AudioType::Drag);
    };
}
}  // namespace

void CollectItems::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    Steps::JumpTo(GetTransform(), BasketItem->GetTransform().Position(), 2, 1, 0.3f)
        .OnComplete(LandInBasket(Engine::Ref<CollectItems>(this)));
    // With three ingredients taken one at a time, the first two releases find an unset flag and
    // report nothing; the third reports, 0.3 s before its own landing.
    if (Steps::AllDone(getItems, [](const CollectItems& item) { return item.isItemSelected; }))
        Steps::Report(*this);
}

}  // namespace Game
