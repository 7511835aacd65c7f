#pragma once
// UiLayout: where UI elements are on the screen. An element's screen pose is its canvas's mapping to
// the screen applied to the element's pose relative to the canvas.

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Canvas;
class SceneObject;

class UiLayout {
public:
    // Maps the element's local space (canvas units) to screen pixels.
    static Affine2D ScreenMatrix(const SceneObject& element, const Canvas& canvas);
    // True when the screen point lies inside the element's UiRect.
    static bool Contains(const SceneObject& element, const Canvas& canvas, Vector2 screenPoint);
    // Screen pixels per canvas unit for the element (for turning pointer motion into canvas units).
    static float PixelsPerUnit(const SceneObject& element, const Canvas& canvas);
    // The screen box of the element's UiRect (its corners' bounding box, pixels, y up).
    static Rect ScreenBox(const SceneObject& element, const Canvas& canvas);
    // The overlap of the UiRectMasks above the element (strictly above: an element's own mask clips
    // only its descendants). False when no mask is above it; an empty overlap gives a zero size.
    static bool ClipOf(const SceneObject& element, const Canvas& canvas, Rect& clip);
    // False when a mask above the element hides the screen point.
    static bool Unclipped(const SceneObject& element, const Canvas& canvas, Vector2 screenPoint);
};

}  // namespace Engine
