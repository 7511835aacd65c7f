/*
 * Acts on a release only when the position handler has found the slot, then switches itself off
 * and swaps its picture for the animation object.
 */
#include "game/steps/HotPot/SpoonMixing.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IGameUi.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(SpoonMixing)
void SpoonMixing::Describe(Engine::TypeBuilder<SpoonMixing>& t) {
    t.Field("Anim", &SpoonMixing::Anim).Plays(Engine::Gesture::DragToSlot, 0);
}

void SpoonMixing::OnRelease() {
    InputsHandler::OnRelease();
    // This exit comes before DisableSelf, so a missed drop can be tried again.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    HideImage();
    Anim->SetActive(true);
    ServiceLocator::Services().UI().ShowIngameTaskTime(2);
}

}  // namespace Game
