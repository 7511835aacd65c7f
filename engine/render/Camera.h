#pragma once
// Camera: an orthographic camera looking along +Z. The main camera is the one whose object carries
// the "MainCamera" tag; it maps the screen (pixels, origin bottom-left) to the world.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera, Component)
    static void Describe(TypeBuilder<Camera>& t);

    // Half the view height in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // The first active camera tagged "MainCamera", or null.
    static Camera* Main();

    float Aspect() const;
    // Screen point (x, y in pixels) to the world, `depth` units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World point to screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace Engine
