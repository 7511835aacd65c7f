#pragma once
// UiRect: the rectangle of a UI element in canvas units: its size and its pivot (0..1 from the
// bottom-left), around the element's transform position.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class UiRect : public Component {
    ENGINE_COMPONENT(UiRect, Component)
    static void Describe(TypeBuilder<UiRect>& t);

    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // The rectangle's corners relative to the element's own position.
    Vector2 Min() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    Vector2 Max() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }
};

}  // namespace Engine
