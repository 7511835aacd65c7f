#pragma once
// CloseTheNull: the open tap. Released (or tapped), it turns off: its running picture goes, the tap's
// squeak plays and the part is reported.

#include "game/interaction/InputsHandler.h"

namespace Game {

class CloseTheNull : public InputsHandler {
    ENGINE_COMPONENT(CloseTheNull, InputsHandler)
    static void Describe(Engine::TypeBuilder<CloseTheNull>& t);

    void OnRelease() override;
};

}  // namespace Game
