#pragma once
// SeletionOfFruit: a piece of fruit to put on. Pressed, it runs OnClick and draws above the scene;
// released (anywhere; a plain tap does it too), it vanishes onto the dish with stars and the win sound,
// and reports one part.

#include "engine/core/EventList.h"
#include "game/interaction/InputsHandler.h"

namespace Game {

class SeletionOfFruit : public InputsHandler {
    ENGINE_COMPONENT(SeletionOfFruit, InputsHandler)
    static void Describe(Engine::TypeBuilder<SeletionOfFruit>& t);

    // Optional.
    Engine::EventList OnClick;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
