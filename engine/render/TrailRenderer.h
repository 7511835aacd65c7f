#pragma once
// TrailRenderer: a fading ribbon behind its moving object. While emitting, each frame adds the object's
// position; points older than `time` seconds drop off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class TrailRenderer : public Component {
    ENGINE_COMPONENT(TrailRenderer, Component)
    static void Describe(TypeBuilder<TrailRenderer>& t);

    bool emitting = true;
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0;
    Color color;
    float minVertexDistance = 0.05f;
    int sortingLayer = 0;
    int sortingOrder = 0;

    struct Point {
        Vector3 position;
        float age;
    };
    const std::vector<Point>& Points() const { return points_; }
    void Clear() { points_.clear(); }

    void OnLateUpdate() override;
    void OnDisable() override { points_.clear(); }

private:
    std::vector<Point> points_;
};

}  // namespace Engine
