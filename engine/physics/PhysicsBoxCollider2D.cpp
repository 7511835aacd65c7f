/*
 * Describes a box to the physics backend by adding scaled half sizes to the base collider's shape.
 */
#include "engine/physics/PhysicsBoxCollider2D.h"

#include "engine/reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REGISTER(PhysicsBoxCollider2D)
void PhysicsBoxCollider2D::Describe(TypeBuilder<PhysicsBoxCollider2D>& t) {
    t.Field("size", &PhysicsBoxCollider2D::size);
}

PhysicsShapeDef PhysicsBoxCollider2D::Shape(Vector2 scale) const {
    PhysicsShapeDef s = Collider2D::Shape(scale);
    s.kind = PhysicsShapeDef::Kind::Box;
    // Size (4, 1) at scale (0.5, 2) gives half sizes (1, 1).
    s.halfSize = {size.x * scale.x / 2, size.y * scale.y / 2};
    return s;
}

}  // namespace Engine
