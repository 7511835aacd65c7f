/*
 * The drop is judged by the position handler: without a spot found, OnRelease returns before
 * anything changes. A good drop turns input off, swaps the two clip objects and queues the two egg
 * methods.
 */
#include "game/steps/noodles/PickBothEggs.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PickBothEggs)
void PickBothEggs::Describe(Engine::TypeBuilder<PickBothEggs>& t) {
    t.Field("LastAnimObj", &PickBothEggs::LastAnimObj)
        .Field("thisAnimObj", &PickBothEggs::thisAnimObj)
        .Field("Egg1", &PickBothEggs::Egg1)
        .Field("Egg2", &PickBothEggs::Egg2)
        .Method("ActivateEgg1", &PickBothEggs::ActivateEgg1)
        .Method("ActivateEgg2", &PickBothEggs::ActivateEgg2)
        .Plays(Engine::Gesture::DragToSlot, 0);
}

void PickBothEggs::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    HideImage();
    LastAnimObj->SetActive(false);
    thisAnimObj->SetActive(true);
    // The strings must match the method names registered in Describe. Both delays count from the
    // drop, so Egg2 follows Egg1 by 1.6 s.
    Invoke("ActivateEgg1", 1.4f);
    Invoke("ActivateEgg2", 3);
}

void PickBothEggs::ActivateEgg1() {
    Egg1->SetActive(true);
}

void PickBothEggs::ActivateEgg2() {
    Egg2->SetActive(true);
}

}  // namespace Game
