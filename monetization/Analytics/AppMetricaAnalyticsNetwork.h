#pragma once
// AppMetricaAnalyticsNetwork: AppMetrica events (parameters as one JSON text) and ad revenue. AppMetrica
// itself is activated by the first launch hook, before any scene.

#include <string>
#include <vector>

#include "monetization/Analytics/IAnalyticsAdRevenueService.h"
#include "monetization/Analytics/IAnalyticsEventsService.h"

namespace Monetization::Runtime::Analytics {

class AppMetricaAnalyticsNetwork final : public IAnalyticsEventsService, public IAnalyticsAdRevenueService {
public:
    static void Activate();
    // True when the stored session count, already counted for this process, is 1.
    static bool IsFirstLaunch();

    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    [[deprecated("Use SendEvent instead")]] void SendEvent(const std::string& name,
                                                           const std::vector<std::string>& parameters);
    [[deprecated("Use SendEvent instead")]] void SendEvent(const std::string& name, const std::string& json);
    void ReportAdRevenue(Ads::AdRevenueInfo info) override;

    // [a, b, c] -> {"a":{"b":"c"}}; [a, b] -> {"a":"b"}; [a] -> "a" (a JSON string); [] -> "". Every
    // entry is written as an escaped JSON string, so no entry can alter the shape.
    static std::string GetJsonFromParams(const std::vector<std::string>& data);
};

}  // namespace Monetization::Runtime::Analytics
