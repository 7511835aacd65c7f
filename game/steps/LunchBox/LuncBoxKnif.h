#pragma once
// LuncBoxKnif: the knife. Picked up, it draws above everything on the board; released (anywhere; a
// plain tap does it too), it has made its cut and reports one part. What the cut shows is the
// level's own wiring on the knife's task handler.

#include "game/interaction/InputsHandler.h"

namespace Game {

class LuncBoxKnif : public InputsHandler {
    ENGINE_COMPONENT(LuncBoxKnif, InputsHandler)
    static void Describe(Engine::TypeBuilder<LuncBoxKnif>& t);

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
