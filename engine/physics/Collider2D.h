#pragma once
// Collider2D: a shape of the 2D physics simulation (the base of CircleCollider2D and
// PhysicsBoxCollider2D). It belongs to its object's Rigidbody2D when there is one, otherwise it is a
// static shape that stays where its transform puts it. Sizes are in the object's local units and
// follow its world scale. Physics colliders take no pointer presses: BoxCollider2D is the input box.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

class Collider2D : public Component {
    ENGINE_COMPONENT(Collider2D, Component)
    static void Describe(TypeBuilder<Collider2D>& t);

    Vector2 offset;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The shape in its body's frame, for a world scale of `scale` (x, y).
    virtual PhysicsShapeDef Shape(Vector2 scale) const;
};

}  // namespace Engine
