/*
 * Moves the fried egg to the plate by swapping objects: the dragged egg is hidden and a
 * ready-placed one is switched on. All of it happens within one release.
 */
#include "game/steps/Sandwitch/PlaceFryEgg.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
constexpr int kHeldFriedEggOrder = 30;
}

ENGINE_REGISTER(PlaceFryEgg)
void PlaceFryEgg::Describe(Engine::TypeBuilder<PlaceFryEgg>& t) {
    t.Field("targetEggOnPlate", &PlaceFryEgg::targetEggOnPlate).Plays(Engine::Gesture::DragToSlot, 1);
}

void PlaceFryEgg::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kHeldFriedEggOrder);
}

void PlaceFryEgg::OnRelease() {
    InputsHandler::OnRelease();
    // A miss returns before the egg is switched off, so the player can try again and nothing is
    // reported.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    Audio().PlayCommonSound(SoundType::Popup, 1);
    HideImage();
    Steps::HideByScale(GetTransform());
    targetEggOnPlate->SetActive(true);
    Steps::Report(*this);
}

}  // namespace Game
