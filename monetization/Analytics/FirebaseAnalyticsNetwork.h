#pragma once
// FirebaseAnalyticsNetwork: Firebase Analytics. It starts with Firebase's dependency check; when the
// dependencies are available it turns collection on and starts the remote configuration. Until then
// (and for the whole process when they are not) its events and revenue are dropped. "ad_impression"
// is reserved for revenue: an event of that name from elsewhere is not sent.

#include <memory>

#include "monetization/Analytics/IAnalyticsAdRevenueService.h"
#include "monetization/Analytics/IAnalyticsEventsService.h"
#include "monetization/Analytics/IAnalyticsInitialization.h"

namespace Monetization::Runtime::Analytics {

class FirebaseAnalyticsNetwork final : public IAnalyticsInitialization,
                                       public IAnalyticsEventsService,
                                       public IAnalyticsAdRevenueService,
                                       public std::enable_shared_from_this<FirebaseAnalyticsNetwork> {
public:
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_; }
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void ReportAdRevenue(Ads::AdRevenueInfo info) override;

    static constexpr const char* ErrorCodesAddress = "https://firebase.google.com/docs/analytics/errors";

private:
    void OnDependencies(int status);
    bool isInitialized_ = false;
};

}  // namespace Monetization::Runtime::Analytics
