#pragma once
// OpenBlenderCap: the blender's lid. A tap lifts it off and slides it away; one part.

#include "game/interaction/InputsHandler.h"

namespace Game {

class OpenBlenderCap : public InputsHandler {
    ENGINE_COMPONENT(OpenBlenderCap, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenBlenderCap>& t);

    void OnPress() override;

private:
    Engine::Sequence LiftOff();
};

}  // namespace Game
