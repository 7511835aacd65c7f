#pragma once
// Rigidbody2D: puts its object under the 2D physics simulation. While the object is active and the
// component enabled, the colliders of the object (CircleCollider2D, PhysicsBoxCollider2D) are the
// body's shapes. A dynamic body falls under gravity and writes its world position (z kept) and
// rotation back to its transform after every fixed step, under whatever parents it has; a kinematic or
// static one follows its transform. Disabling or removing it takes the body out of the simulation at
// the next fixed step (never during one); colliders left behind become static shapes.

#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D, Component)
    static void Describe(TypeBuilder<Rigidbody2D>& t);

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    void OnEnable() override;
    void OnDisable() override;

    // The simulation's current velocity of the body (zero while it has none).
    Vector2 Velocity() const;
};

}  // namespace Engine
