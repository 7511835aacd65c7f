#pragma once
// CircleCollider2D: a circle of the 2D physics simulation; its radius grows with the larger of the
// object's two world scales.

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D, Collider2D)
    static void Describe(TypeBuilder<CircleCollider2D>& t);

    float radius = 0.5f;

    PhysicsShapeDef Shape(Vector2 scale) const override;
};

}  // namespace Engine
