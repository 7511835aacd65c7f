#pragma once
// AdjustAnalyticsNetwork: Adjust attribution and ad revenue. New attributions go on to AppMetrica as an
// external attribution from Adjust (on whatever thread Adjust reports them: AppMetrica is thread-safe).

#include "monetization/Analytics/IAnalyticsAdRevenueService.h"
#include "monetization/Analytics/IAnalyticsInitialization.h"

namespace Monetization::Runtime::Analytics {

class AdjustAnalyticsNetwork final : public IAnalyticsInitialization, public IAnalyticsAdRevenueService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_; }
    void ReportAdRevenue(Ads::AdRevenueInfo info) override;

private:
    bool isInitialized_ = false;
};

}  // namespace Monetization::Runtime::Analytics
