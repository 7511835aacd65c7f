#pragma once
// BannerInfo: size and positions of banners and medium rectangles.

#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "monetization/Ads/Core/BannerPosition.h"
#include "monetization/Ads/Core/BannerSize.h"

namespace Monetization::Runtime::Configurations {

struct BannerInfo {
    ENGINE_RECORD(BannerInfo)
    static void Describe(Engine::TypeBuilder<BannerInfo>& t);

    Ads::BannerSize bannerSize = Ads::BannerSize::Adaptive;
    Ads::BannerPosition BannerPosition = Ads::BannerPosition::Top;
    Ads::BannerPosition MrecPosition = Ads::BannerPosition::Top;
    // Used when MrecPosition is Custom.
    Engine::Vector2 MrecCustomPosition;
};

}  // namespace Monetization::Runtime::Configurations
