#pragma once
// MixturePlacement: the mixed dough taken out of the bowl. Released (anywhere; a plain tap does it too),
// it reports one part.

#include "game/interaction/InputsHandler.h"

namespace Game {

class MixturePlacement : public InputsHandler {
    ENGINE_COMPONENT(MixturePlacement, InputsHandler)
    static void Describe(Engine::TypeBuilder<MixturePlacement>& t);

    void OnRelease() override;
};

}  // namespace Game
