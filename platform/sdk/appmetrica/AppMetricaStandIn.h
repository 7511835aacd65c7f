#pragma once
// AppMetricaStandIn: AppMetrica. Thread-safe: the layer reports from the main thread and from SDK
// threads. Records the activation (never the API key), events with their JSON texts, ad revenue,
// external attributions and unhandled exceptions.

#include <mutex>

#include "monetization/Bridge/IAppMetricaSdk.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class AppMetricaStandIn final : public Monetization::Runtime::Bridge::IAppMetricaSdk {
public:
    struct Event {
        std::string name;
        std::string json;
    };

    explicit AppMetricaStandIn(StandInContext& context) : context_(context) {}
    void Activate(const Monetization::Runtime::Bridge::AppMetricaConfig& config) override;
    void ReportEvent(const std::string& name) override;
    void ReportEvent(const std::string& name, const std::string& jsonText) override;
    void ReportAdRevenue(const Monetization::Runtime::Bridge::AppMetricaAdRevenue& revenue) override;
    void ReportExternalAttribution(const std::string& source, const std::string& attributionJson) override;
    void ReportUnhandledException(const std::string& message, const std::string& stackTrace) override;

    std::vector<Event> Events() const;
    // The configuration of the last activation (its API key blanked).
    Monetization::Runtime::Bridge::AppMetricaConfig LastActivation() const;
    void Reset();
    CallLog calls{"AppMetrica"};

private:
    StandInContext& context_;
    mutable std::mutex mutex_;
    std::vector<Event> events_;
    Monetization::Runtime::Bridge::AppMetricaConfig activation_;
};

}  // namespace Platform::Sdk
