#pragma once
// BoxCollider2D: the rectangle (size around offset, in the object's local space) that takes the
// pointer's press for its object. Only enabled colliders of active objects take presses; the choice is
// made when the press begins.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class BoxCollider2D : public Component {
    ENGINE_COMPONENT(BoxCollider2D, Component)
    static void Describe(TypeBuilder<BoxCollider2D>& t);

    Vector2 size{1, 1};
    Vector2 offset;

    // True when the world point lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;
};

}  // namespace Engine
