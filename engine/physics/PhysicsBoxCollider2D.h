#pragma once
// PhysicsBoxCollider2D: a box of the 2D physics simulation (a shelf, a bowl's floor or wall), turned
// with its object. It is no input box: presses go to BoxCollider2D.

#include "engine/physics/Collider2D.h"

namespace Engine {

class PhysicsBoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(PhysicsBoxCollider2D, Collider2D)
    static void Describe(TypeBuilder<PhysicsBoxCollider2D>& t);

    Vector2 size{1, 1};

    PhysicsShapeDef Shape(Vector2 scale) const override;
};

}  // namespace Engine
