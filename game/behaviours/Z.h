#pragma once
// Z: a steady spin: each frame the angle drops by `multiple` degrees a second and becomes the object's
// world rotation, clockwise at 200 degrees a second by default.

#include "engine/core/Component.h"

namespace Game {

class Z : public Engine::Component {
    ENGINE_COMPONENT(Z, Engine::Component)
    static void Describe(Engine::TypeBuilder<Z>& t);

    // The current angle in degrees.
    float speed = 0;
    // Degrees a second.
    float multiple = 200;

    void OnUpdate() override;
};

}  // namespace Game
