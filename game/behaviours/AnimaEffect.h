#pragma once
// AnimaEffect: the emoji beside the kitchen: a flipbook (as ChangeShapeAnim) that pops up to half size,
// wobbles a few degrees back and forth, and after 2 s shrinks away and removes itself: 2.2 s in all.

#include "game/behaviours/ChangeShapeAnim.h"

namespace Game {

class AnimaEffect : public ChangeShapeAnim {
    ENGINE_COMPONENT(AnimaEffect, ChangeShapeAnim)

    static constexpr float kShownSeconds = 2;

    void OnStart() override;

private:
    Engine::Sequence RemoveLater();
};

}  // namespace Game
