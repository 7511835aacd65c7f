#pragma once
// BoxCollider2D: the rectangle (size around offset, in the object's local space) that takes the
// pointer's press for its object. Only enabled colliders of active objects take presses; the choice is
// made when the press begins.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Vector2.h"

namespace Engine {

class BoxCollider2D : public Component {
    ENGINE_COMPONENT(BoxCollider2D, Component)
    static void Describe(TypeBuilder<BoxCollider2D>& t);

    Vector2 size{1, 1};
    Vector2 offset;

    // True when the world point lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const { return Contains(GetTransform().LocalToWorld(), world); }
    // The same test against a given pose of the object.
    bool Contains(const Affine2D& pose, Vector2 world) const {
        // The point in local space is M^-1 (p - t); scaling both sides by the determinant keeps the
        // test free of divisions: |det * local - det * offset| <= |det| * size / 2 on each axis.
        // A collider of no size, or an object flattened to no width or height, takes nothing.
        if (!(size.x > 0 && size.y > 0)) return false;
        const float det = pose.Determinant();
        if (det == 0) return false;
        const float px = world.x - pose.tx, py = world.y - pose.ty;
        const float lx = pose.d * px - pose.c * py - det * offset.x;
        const float ly = -pose.b * px + pose.a * py - det * offset.y;
        const float ad = det < 0 ? -det : det;
        return 2 * (lx < 0 ? -lx : lx) <= ad * size.x && 2 * (ly < 0 ? -ly : ly) <= ad * size.y;
    }
};

}  // namespace Engine
