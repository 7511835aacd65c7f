#pragma once
// FishKnif: the knife, dropped on the fish: it starts the cutting animation and hides its own picture. It
// reports nothing itself (the animation reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class FishKnif : public InputsHandler {
    ENGINE_COMPONENT(FishKnif, InputsHandler)
    static void Describe(Engine::TypeBuilder<FishKnif>& t);

    // The cutting animation.
    Engine::Ref<Engine::Animator> Anim;

    void OnRelease() override;
};

}  // namespace Game
