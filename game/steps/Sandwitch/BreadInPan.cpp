/*
 * Handles a drag that can fail: OnPress raises both layers of the bread, and OnRelease does
 * nothing more unless a slot was found. A missed drop therefore leaves the bread enabled for
 * another try.
 */
#include "game/steps/Sandwitch/BreadInPan.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// Shared by the bread and ChildImage, so that neither layer is left behind under the pan.
constexpr int kHeldBreadOrder = 30;
}

ENGINE_REGISTER(BreadInPan)
void BreadInPan::Describe(Engine::TypeBuilder<BreadInPan>& t) {
    t.Field("breadInOven", &BreadInPan::breadInOven)
        .Field("FillBarObj", &BreadInPan::FillBarObj)
        .Field("ChildImage", &BreadInPan::ChildImage)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void BreadInPan::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kHeldBreadOrder);
    ChildImage->sortingOrder = kHeldBreadOrder;
}

void BreadInPan::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    breadInOven->SetActive(true);
    Steps::DisableSelf(*this);
    Steps::HideByScale(GetTransform());
    FillBarObj->SetActive(true);
    Steps::Report(*this);
}

}  // namespace Game
