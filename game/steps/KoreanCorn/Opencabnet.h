#pragma once
// Opencabnet: the cabinet door. A tap opens it (the closed door vanishes) with its sound and reports one
// part; the door then takes no further tap.

#include "game/interaction/InputsHandler.h"

namespace Game {

class Opencabnet : public InputsHandler {
    ENGINE_COMPONENT(Opencabnet, InputsHandler)
    static void Describe(Engine::TypeBuilder<Opencabnet>& t);

    void OnPress() override;
};

}  // namespace Game
