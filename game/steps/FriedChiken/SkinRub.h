#pragma once
// SkinRub: the basting brush, rubbed over the chicken's skin (a paint surface). Its stroke animation runs
// while it is held; a release once the skin is coated slides it out and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class MakeAbleSprite;

class SkinRub : public InputsHandler {
    ENGINE_COMPONENT(SkinRub, InputsHandler)
    static void Describe(Engine::TypeBuilder<SkinRub>& t);

    // The brushed surface.
    Engine::Ref<MakeAbleSprite> makeAble;
    // The brush's stroke animation.
    Engine::Ref<Engine::Animator> Brush;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
