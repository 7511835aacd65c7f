/*
 * Supplies what physics shapes share, the surface values and a scaled offset, which derived
 * colliders extend with their kind and size. Enabling or disabling only marks the owner; the
 * physics system rebuilds the body in a later step.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REGISTER(Collider2D)
void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Field("offset", &Collider2D::offset)
        .Field("density", &Collider2D::density)
        .Field("friction", &Collider2D::friction)
        .Field("bounciness", &Collider2D::bounciness);
}

void Collider2D::OnEnable() {
    if (PhysicsSystem2D* physics = PhysicsSystem2D::Current()) physics->MarkChanged(Owner());
}

void Collider2D::OnDisable() {
    if (PhysicsSystem2D* physics = PhysicsSystem2D::Current()) physics->MarkChanged(Owner());
}

PhysicsShapeDef Collider2D::Shape(Vector2 scale) const {
    PhysicsShapeDef s;
    // Scaled but not rotated, since the body itself carries the angle.
    s.offset = {offset.x * scale.x, offset.y * scale.y};
    s.density = density;
    s.friction = friction;
    s.restitution = bounciness;
    return s;
}

}  // namespace Engine
