#pragma once
// OpenBowlCap: the cap of the pasta bowl, tapped off: it lifts and slides away to the left. One part.

#include "game/interaction/InputsHandler.h"

namespace Game {

class OpenBowlCap : public InputsHandler {
    ENGINE_COMPONENT(OpenBowlCap, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenBowlCap>& t);

    void OnPress() override;

private:
    Engine::Sequence LiftOff();
};

}  // namespace Game
