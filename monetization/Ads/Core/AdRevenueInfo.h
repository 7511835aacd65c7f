#pragma once
// AdRevenueInfo: one paid impression, as the ad units hand it to analytics.

#include <string>

#include "monetization/Ads/Core/AdFormat.h"

namespace Monetization::Runtime::Ads {

struct AdPlatforms {
    static constexpr const char* APPLOVIN = "AppLovin";
    static constexpr const char* ADMOB = "Admob";
};

struct AdRevenueInfo {
    AdRevenueInfo(Ads::AdFormat format, std::string platform, std::string source, std::string unitName,
                  std::string currency, double revenue, std::string placement)
        : AdFormat(format),
          Platform(std::move(platform)),
          AdSource(std::move(source)),
          AdUnitName(std::move(unitName)),
          Revenue(revenue),
          Currency(std::move(currency)),
          AdPlacement(std::move(placement)) {}

    Ads::AdFormat AdFormat;
    std::string Platform;
    std::string AdSource;
    std::string AdUnitName;
    double Revenue;
    std::string Currency;
    std::string AdPlacement;

    // "AdFormat : X Platform : P AdSource : S AdUnitName : U Currency : C Revenue : R AdPlacement : L".
    std::string ToString() const;
};

}  // namespace Monetization::Runtime::Ads
