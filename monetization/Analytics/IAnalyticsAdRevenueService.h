#pragma once
// IAnalyticsAdRevenueService: an analytics service that takes paid impressions.

#include "monetization/Ads/Core/AdRevenueInfo.h"

namespace Monetization::Runtime::Analytics {

class IAnalyticsAdRevenueService {
public:
    virtual ~IAnalyticsAdRevenueService() = default;
    virtual void ReportAdRevenue(Ads::AdRevenueInfo adRevenueInfo) = 0;
};

}  // namespace Monetization::Runtime::Analytics
