#pragma once
// LineRenderer: a textured strip through its points. The texture tiles along the line and can scroll
// through textureOffset (a per-renderer material value).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Sprite;

class LineRenderer : public Component {
    ENGINE_COMPONENT(LineRenderer, Component)
    static void Describe(TypeBuilder<LineRenderer>& t);

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color;
    const Sprite* texture = nullptr;
    Vector2 textureOffset;
    int sortingLayer = 0;
    int sortingOrder = 0;

    size_t PositionCount() const { return positions.size(); }
    void SetPositionCount(size_t n) { positions.resize(n); }
    void SetPosition(size_t i, Vector3 p) {
        if (i < positions.size()) positions[i] = p;
    }
};

}  // namespace Engine
