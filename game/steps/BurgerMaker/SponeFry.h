#pragma once
// SponeFry: a kitchen tool that can be picked up and moved about (the shared drag handling), with no
// action of its own and no part to report.

#include "game/interaction/InputsHandler.h"

namespace Game {

class SponeFry : public InputsHandler {
    ENGINE_COMPONENT(SponeFry, InputsHandler)
    static void Describe(Engine::TypeBuilder<SponeFry>& t);
};

}  // namespace Game
