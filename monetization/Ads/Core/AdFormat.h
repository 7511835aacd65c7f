#pragma once
// AdFormat: the advertisement formats; the integers are stored in the ad-units configuration asset.

#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Monetization::Runtime::Ads {

enum class AdFormat : uint8_t { Interstitial, Rewarded, AppOpen, Banner, MRec, CollapsibleBanner };
ENGINE_ENUM(AdFormat, Interstitial, Rewarded, AppOpen, Banner, MRec, CollapsibleBanner)

inline const char* AdFormatName(AdFormat format) {
    const auto& names = DescribeEnum(static_cast<const AdFormat*>(nullptr)).names;
    const auto i = static_cast<size_t>(format);
    return i < names.size() ? names[i].c_str() : "Unknown";
}

}  // namespace Monetization::Runtime::Ads
