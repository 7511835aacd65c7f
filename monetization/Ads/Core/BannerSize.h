#pragma once
// BannerSize: a full-width adaptive banner or the standard 320 x 50 one.

#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Monetization::Runtime::Ads {

enum class BannerSize : uint8_t { Adaptive, Simple_320x50 };
ENGINE_ENUM(BannerSize, Adaptive, Simple_320x50)

}  // namespace Monetization::Runtime::Ads
