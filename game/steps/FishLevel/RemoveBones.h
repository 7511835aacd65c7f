#pragma once
// RemoveBones: the fish bones, dragged out to their place: dropped there they shrink away over 1 s and
// report one part.

#include "game/interaction/InputsHandler.h"

namespace Game {

class RemoveBones : public InputsHandler {
    ENGINE_COMPONENT(RemoveBones, InputsHandler)
    static void Describe(Engine::TypeBuilder<RemoveBones>& t);

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
