#pragma once
// Canvas: the root of a UI tree. Its descendants place themselves in canvas units (the reference
// resolution, 720 x 1280 by default, origin at the centre, y up) relative to their parent's pivot.
// Screen-space canvases cover the screen (scaled to match its height); a world canvas is placed by its
// own transform, one canvas unit being `unitsPerPixel` world units. Canvases draw and take touches in
// sorting order, overlays above everything.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"

namespace Engine {

class Camera;

enum class CanvasMode : uint8_t { ScreenOverlay, ScreenCamera, World };
ENGINE_ENUM(CanvasMode, ScreenOverlay, ScreenCamera, World)

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas, Component)
    static void Describe(TypeBuilder<Canvas>& t);

    CanvasMode renderMode = CanvasMode::ScreenOverlay;
    int sortingOrder = 0;
    Vector2 referenceResolution{720, 1280};
    Ref<Camera> worldCamera;
    float unitsPerPixel = 0.01f;

    // Canvas units to screen pixels for screen-space canvases.
    float ScaleFactor() const;
    // Maps a point in this canvas's own space (canvas units) to screen pixels.
    Affine2D CanvasToScreen() const;
    // The canvas an object belongs to (its nearest ancestor canvas), or null.
    static Canvas* Of(const SceneObject& object);
};

}  // namespace Engine
