#pragma once
// FirebaseTaichiCampaign: a revenue-threshold event for value-based bidding. Revenue accumulates in the
// stored "revenue_add" (invariant decimal text, so the sum survives restarts); the impression that
// brings the sum to the remote threshold "Taichi_MaxValue" logs "custom_ad_impression" to Firebase and
// resets the sum. Nothing is counted before Firebase has been seen ready, or while "Taichi_Enabled" is
// false.

#include "monetization/Analytics/IAnalyticsAdRevenueService.h"

namespace Monetization::Runtime::Analytics {

class FirebaseTaichiCampaign final : public IAnalyticsAdRevenueService {
public:
    void ReportAdRevenue(Ads::AdRevenueInfo info) override;

    double custom_revenue = 0;
    double currentAccumulatedRevenue = 0;
    bool firebaseInitialized = false;
};

}  // namespace Monetization::Runtime::Analytics
