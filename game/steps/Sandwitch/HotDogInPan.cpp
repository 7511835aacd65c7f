/*
 * Swaps the dragged sausage for the one in the pan on a successful drop and starts two tweens that
 * run side by side. Nothing here waits for them: the bar stays on screen until HideFillBar is
 * called through its registered name.
 */
#include "game/steps/Sandwitch/HotDogInPan.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// Shared by the oil fade and the bar, so the oil is gone just as the bar is full.
constexpr float kHotDogFryTime = 2.5f;
}

ENGINE_REGISTER(HotDogInPan)
void HotDogInPan::Describe(Engine::TypeBuilder<HotDogInPan>& t) {
    t.Field("HotDogPan", &HotDogInPan::HotDogPan)
        .Field("FillBarObj", &HotDogInPan::FillBarObj)
        .Field("oil", &HotDogInPan::oil)
        .Field("fillbar", &HotDogInPan::fillbar)
        .Method("HideFillBar", &HotDogInPan::HideFillBar)
        .Plays(Engine::Gesture::DragToSlot, 0);
}

void HotDogInPan::OnRelease() {
    InputsHandler::OnRelease();
    // Off the slot nothing has changed yet, so the sausage stays draggable.
    if (!_positionHandler().IsPosFound()) return;
    HotDogPan->SetActive(true);
    Steps::DisableSelf(*this);
    Steps::HideByScale(GetTransform());
    Engine::Tween::Fade(*oil, 0, kHotDogFryTime);
    FillBarObj->SetActive(true);
    // Emptied first, so the bar fills from 0 whatever amount the scene left in it.
    fillbar->fillAmount = 0;
    Engine::Tween::Fill(*fillbar, 1, kHotDogFryTime);
}

void HotDogInPan::HideFillBar() {
    FillBarObj->SetActive(false);
}

}  // namespace Game
