#pragma once
// UiImage: a sprite in the UI, optionally filled: a fill amount of 0..1 shows that part of it,
// horizontally, vertically or radially (360 degrees, from an origin, clockwise or not).

#include "engine/reflection/EnumInfo.h"
#include "engine/ui/UiGraphic.h"

namespace Engine {

class Sprite;

enum class ImageType : uint8_t { Simple, Filled };
ENGINE_ENUM(ImageType, Simple, Filled)
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

class UiImage : public UiGraphic {
    ENGINE_COMPONENT(UiImage, UiGraphic)
    static void Describe(TypeBuilder<UiImage>& t);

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
