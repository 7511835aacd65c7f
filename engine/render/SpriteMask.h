#pragma once
// SpriteMask: the shape of its sprite (where alpha passes the cutoff), scaled by its transform, lets
// sprites set to "visible inside mask" show only inside it and those set to "visible outside" only
// outside it.

#include "engine/core/Component.h"

namespace Engine {

class Sprite;

class SpriteMask : public Component {
    ENGINE_COMPONENT(SpriteMask, Component)
    static void Describe(TypeBuilder<SpriteMask>& t);

    const Sprite* sprite = nullptr;
    float alphaCutoff = 0.2f;
};

}  // namespace Engine
