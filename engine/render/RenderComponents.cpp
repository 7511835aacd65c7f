// Reflection and small behaviours of the render data components.

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer)
void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction)
        .Field("size", &SpriteRenderer::size)
        // Event lists switch a picture on and off (a tool shown again after it was put away).
        .Method("SetEnabled", &SpriteRenderer::SetEnabled);
}

ENGINE_REGISTER(SpriteMask)
void SpriteMask::Describe(TypeBuilder<SpriteMask>& t) {
    t.Field("sprite", &SpriteMask::sprite).Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

ENGINE_REGISTER(LineRenderer)
void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("color", &LineRenderer::color)
        .Field("texture", &LineRenderer::texture)
        .Field("textureOffset", &LineRenderer::textureOffset)
        .Field("sortingLayer", &LineRenderer::sortingLayer)
        .Field("sortingOrder", &LineRenderer::sortingOrder);
}

ENGINE_REGISTER(TrailRenderer)
void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
    // The recorded points are not registered, as they are run-time state built up by OnLateUpdate.
    t.Field("emitting", &TrailRenderer::emitting)
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("color", &TrailRenderer::color)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("sortingLayer", &TrailRenderer::sortingLayer)
        .Field("sortingOrder", &TrailRenderer::sortingOrder);
}

void TrailRenderer::OnLateUpdate() {
    const int64_t dt = Time::DeltaMicros();
    const int64_t keep = Time::FromSeconds(time);
    // Ageing and expiry come before the new point is added, so that point starts at age 0 and is
    // not aged by the frame that created it.
    for (Point& p : points_) {
        p.ageMicros += dt;
        p.age = static_cast<float>(Time::ToSeconds(p.ageMicros));
    }
    // A point whose age exactly equals the trail time is kept; it goes on the first frame that
    // passes it.
    std::erase_if(points_, [keep](const Point& p) { return p.ageMicros > keep; });
    // Switching emission off only stops new points; the existing ones keep ageing above until the
    // trail has run out.
    if (!emitting) return;
    const Vector3 here = GetTransform().Position();
    // Shorter moves add nothing, and the distance is measured from the last stored point, so slow
    // movement adds up until it reaches the minimum. An empty trail takes a point even when the
    // object stands still.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, 0});
}

ENGINE_REGISTER(Camera)
void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

// Searches the world's cameras on each call, so a change of tag or active state shows at once.
// Without a current world the result is null.
Camera* Camera::Main() {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    for (Component* c : w->ComponentsOf(StaticType()))
        if (c->IsActiveAndEnabled() && c->Owner().CompareTag("MainCamera")) return static_cast<Camera*>(c);
    return nullptr;
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Only the position of the transform is used; a rotated or scaled object does not change the
    // mapping.
    const Vector3 eye = GetTransform().Position();
    const float halfH = orthographicSize;
    const float halfW = halfH * Aspect();
    // Pixels are mapped to -1..1 across the view and then scaled by its half size. On an 800 by
    // 400 screen with orthographicSize 5, halfW is 10, so x = 600 gives 0.5 and lands 5 units
    // right of the camera.
    return {eye.x + (screen.x / static_cast<float>(Screen::Width()) * 2 - 1) * halfW,
            eye.y + (screen.y / static_cast<float>(Screen::Height()) * 2 - 1) * halfH, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float halfH = orthographicSize;
    const float halfW = halfH * Aspect();
    // The inverse of ScreenToWorldPoint, so the two must change together: 5 units right of the
    // camera gives (0.5 + 1) / 2 = 0.75, which is pixel 600 of 800.
    return {((world.x - eye.x) / halfW + 1) / 2 * static_cast<float>(Screen::Width()),
            ((world.y - eye.y) / halfH + 1) / 2 * static_cast<float>(Screen::Height()), world.z - eye.z};
}

}  // namespace Engine
