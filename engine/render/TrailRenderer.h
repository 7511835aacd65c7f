#pragma once
// TrailRenderer: a fading ribbon behind its moving object. While emitting, each frame adds the object's
// position; points older than `time` seconds drop off.

#include <cstdint>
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
        // The exact clock points are aged and dropped by, so a trail of 0.2 s keeps the same number of
        // points as the frames of 0.2 s at any fixed step.
        int64_t ageMicros = 0;
    };
    const std::vector<Point>& Points() const { return points_; }
    void Clear() { points_.clear(); }

    void OnLateUpdate() override;
    void OnDisable() override { points_.clear(); }

private:
    std::vector<Point> points_;
};

}  // namespace Engine
