#pragma once
// OnlyApplyableItems: a topping that only needs to be put on. Released (anywhere; a plain tap does it
// too), it vanishes and raises OnComplete, which shows it on the cake. It reports nothing itself: the
// level reports the part from OnComplete.

#include "engine/core/EventList.h"
#include "game/interaction/InputsHandler.h"

namespace Game {

class OnlyApplyableItems : public InputsHandler {
    ENGINE_COMPONENT(OnlyApplyableItems, InputsHandler)
    static void Describe(Engine::TypeBuilder<OnlyApplyableItems>& t);

    // Raised when the item is put on.
    Engine::EventList OnComplete;

    void OnRelease() override;
};

}  // namespace Game
