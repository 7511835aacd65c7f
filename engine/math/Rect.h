#pragma once
// Rect: an axis-aligned rectangle from its bottom-left corner and size.

#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
