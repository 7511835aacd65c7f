/*
 * Closes the door in two stages: OnPress takes it out of play, then Close raises the event, waits
 * and brings the scene back before reporting.
 */
#include "game/steps/Cookies/CloseTheFridgeDoor.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CloseTheFridgeDoor)
void CloseTheFridgeDoor::Describe(Engine::TypeBuilder<CloseTheFridgeDoor>& t) {
    t.Field("OnComplete", &CloseTheFridgeDoor::OnComplete)
        .Field("DoughScene", &CloseTheFridgeDoor::DoughScene)
        .Plays(Engine::Gesture::Tap, 1);
}

void CloseTheFridgeDoor::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    StartSequence(Close());
}

Engine::Sequence CloseTheFridgeDoor::Close() {
    OnComplete.Invoke();
    co_await Engine::Wait(0.5f);
    // SelecFridgePanel parks its scene at x 100 with the same y and z, so only x differs.
    DoughScene->SetLocalPosition(Engine::Vector3{0, 0.64f, 0});
    Steps::Report(*this);
}

}  // namespace Game
