#pragma once
// CutDarkSkin: the knife for the dark skin. Released anywhere (a plain tap does it too), it disables
// itself, hides its picture and starts the cutting animation; it reports nothing itself (the animation
// reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class CutDarkSkin : public InputsHandler {
    ENGINE_COMPONENT(CutDarkSkin, InputsHandler)
    static void Describe(Engine::TypeBuilder<CutDarkSkin>& t);

    // The cutting animation.
    Engine::Ref<Engine::Animator> CutAnimation;

    void OnRelease() override;
};

}  // namespace Game
