/*
 * Opens the fridge by moving the dough scene aside. The move and the button sound repeat on each
 * press, while isOpened limits the event to the first.
 */
#include "game/steps/Cookies/SelecFridgePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameServices.h"

namespace Game {

ENGINE_REGISTER(SelecFridgePanel)
void SelecFridgePanel::Describe(Engine::TypeBuilder<SelecFridgePanel>& t) {
    t.Field("OnComplete", &SelecFridgePanel::OnComplete)
        .Field("DoughMakingScen", &SelecFridgePanel::DoughMakingScen)
        .Field("isOpened", &SelecFridgePanel::isOpened)
        .Plays(Engine::Gesture::Tap, 0);
}

void SelecFridgePanel::OnPress() {
    DoughMakingScen->SetLocalPosition(Engine::Vector3{100, 0.64f, 0});
    // Fetched through the ServiceLocator, since this class derives from plain Component, not
    // InputsHandler.
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::Button, 1);
    if (isOpened) return;
    isOpened = true;
    OnComplete.Invoke();
}

}  // namespace Game
