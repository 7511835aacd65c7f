#pragma once
// UiImage: a sprite in the UI, optionally filled: a fill amount of 0..1 shows that part of it,
// horizontally, vertically or radially (360 degrees, from an origin, clockwise or not); or sliced: the
// sprite's border (its corners and edges) keeps its size and only the middle stretches, so one picture
// of a button or a panel serves every size.

#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/ui/UiGraphic.h"

namespace Engine {

class Sprite;

enum class ImageType : uint8_t { Simple, Filled, Sliced };
ENGINE_ENUM(ImageType, Simple, Filled, Sliced)
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

class UiImage : public UiGraphic {
    ENGINE_COMPONENT(UiImage, UiGraphic)
    static void Describe(TypeBuilder<UiImage>& t);

    // A sliced image's three columns and three rows: edges in the element's units (x left to right,
    // y bottom to top) and in the picture (u left to right, v top to bottom, 0..1). A border keeps one
    // canvas unit per picture pixel; on an element too small for both borders of an axis every border
    // shrinks by one factor to fit, so the corners keep their shape.
    struct Slices {
        float x[4], y[4], u[4], v[4];
    };
    static Slices Slice(const Sprite& sprite, Vector2 lo, Vector2 hi);

    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace Engine
