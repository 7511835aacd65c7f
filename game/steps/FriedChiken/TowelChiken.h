#pragma once
// TowelChiken: the towel, rubbed over the wet chicken (an erase surface). A release once the chicken is
// dry slides it out and reports one part; before that nothing happens and the towel can be used again.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Game {

class Erasable;

class TowelChiken : public InputsHandler {
    ENGINE_COMPONENT(TowelChiken, InputsHandler)
    static void Describe(Engine::TypeBuilder<TowelChiken>& t);

    // The wet surface the towel wipes.
    Engine::Ref<Erasable> makeAble;

    void OnRelease() override;
};

}  // namespace Game
