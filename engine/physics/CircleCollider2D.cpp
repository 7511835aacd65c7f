/*
 * Describes a circle to the physics backend by adding a scaled radius to the base collider's
 * shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REGISTER(CircleCollider2D)
void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Field("radius", &CircleCollider2D::radius);
}

PhysicsShapeDef CircleCollider2D::Shape(Vector2 scale) const {
    PhysicsShapeDef s = Collider2D::Shape(scale);
    s.kind = PhysicsShapeDef::Kind::Circle;
    // Radius 0.5 at scale (2, 3) gives 1.5.
    s.radius = radius * std::max(scale.x, scale.y);
    return s;
}

}  // namespace Engine
