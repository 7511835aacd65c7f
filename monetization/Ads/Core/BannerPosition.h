#pragma once
// BannerPosition: where a banner or medium rectangle sits; Custom only means something for the
// AppLovin MAX medium rectangle.

#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Monetization::Runtime::Ads {

enum class BannerPosition : uint8_t {
    Top,
    TopLeft,
    TopRight,
    Bottom,
    BottomLeft,
    BottomRight,
    Center,
    Custom
};
ENGINE_ENUM(BannerPosition, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center, Custom)

}  // namespace Monetization::Runtime::Ads
