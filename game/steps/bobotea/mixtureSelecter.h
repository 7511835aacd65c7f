#pragma once
// mixtureSelecter: the mixture picked up and put in. Pressed, it draws above the scene; released
// (anywhere; a plain tap does it too), it vanishes and reports one part.

#include "game/interaction/InputsHandler.h"

namespace Game {

class mixtureSelecter : public InputsHandler {
    ENGINE_COMPONENT(mixtureSelecter, InputsHandler)
    static void Describe(Engine::TypeBuilder<mixtureSelecter>& t);

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
