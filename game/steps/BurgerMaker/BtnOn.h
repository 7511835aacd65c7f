#pragma once
// BtnOn: the stove button. A tap switches it off for good and reports one part; the level binds the
// lighting of the stove (fryControl.Stove) to that report.

#include "game/interaction/InputsHandler.h"

namespace Game {

class BtnOn : public InputsHandler {
    ENGINE_COMPONENT(BtnOn, InputsHandler)
    static void Describe(Engine::TypeBuilder<BtnOn>& t);

    void OnPress() override;
};

}  // namespace Game
