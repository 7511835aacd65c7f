#pragma once
// InputsHandler: the base every step script derives from: exactly the shared press, drag and release
// handling.

#include "game/interaction/BaseInputHandler.h"

namespace Game {

class InputsHandler : public BaseInputHandler {
    ENGINE_COMPONENT(InputsHandler, BaseInputHandler)

    void OnPress() override { BaseInputHandler::OnPress(); }
    void OnDrag() override { BaseInputHandler::OnDrag(); }
    void OnRelease() override { BaseInputHandler::OnRelease(); }
};

}  // namespace Game
