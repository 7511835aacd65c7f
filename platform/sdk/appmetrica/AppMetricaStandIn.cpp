/*
 * Turns each AppMetrica call into a line of the call log instead of sending it anywhere. Events
 * and ad revenue also go as structured records to the event sink of the shared context. Reported
 * events and the last activation are kept in memory under mutex_ and handed out as copies. Logging
 * and the sink are used outside that lock, which guards only events_ and activation_.
 */
#include "platform/sdk/appmetrica/AppMetricaStandIn.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform::Sdk {

using namespace Monetization::Runtime::Bridge;

void AppMetricaStandIn::Activate(const AppMetricaConfig& config) {
    // The API key is left out of this line on purpose: the log must not hold it.
    calls.Add(fmt::format(
        "activate sessionsAutoTracking {} nativeCrashReporting {} crashReporting {} sessionTimeout "
        "{} logs {} firstActivationAsUpdate {}",
        config.sessionsAutoTracking, config.nativeCrashReporting, config.crashReporting,
        config.sessionTimeout, config.logs, config.firstActivationAsUpdate));
    std::lock_guard lock(mutex_);
    activation_ = config;
    // Cleared under the same lock as the copy, so LastActivation() can never return the key.
    activation_.apiKey.clear();
}

void AppMetricaStandIn::ReportEvent(const std::string& name) {
    ReportEvent(name, "");
}

void AppMetricaStandIn::ReportEvent(const std::string& name, const std::string& jsonText) {
    // Empty JSON leaves no trailing space: "reportEvent start", but "reportEvent start {}" when
    // the text is "{}".
    calls.Add("reportEvent " + name + (jsonText.empty() ? "" : " " + jsonText));
    context_.events.Append({{"time", context_.Now()},
                            {"sdk", "AppMetrica"},
                            {"call", "reportEvent"},
                            {"name", name},
                            {"json", jsonText}});
    std::lock_guard lock(mutex_);
    events_.push_back({name, jsonText});
}

void AppMetricaStandIn::ReportAdRevenue(const AppMetricaAdRevenue& r) {
    // Starts as an object, so an empty payload is written as {} and not null; the ordered type
    // keeps the keys in the order they are added.
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    for (const auto& [k, v] : r.payload)
        payload[k] = v;
    calls.Add(fmt::format("reportAdRevenue {} {} {} {} unit {} placement {} payload {}",
                          AppMetricaAdTypeName(r.adType), r.revenue, r.currency, r.adNetwork, r.adUnitId,
                          r.adPlacementName, payload.dump()));
    // Ad revenue is not added to events_, so Events() doesn't return it.
    context_.events.Append({{"time", context_.Now()},
                            {"sdk", "AppMetrica"},
                            {"call", "reportAdRevenue"},
                            {"revenue", r.revenue},
                            {"currency", r.currency},
                            {"adNetwork", r.adNetwork},
                            {"adUnitId", r.adUnitId},
                            {"adPlacementName", r.adPlacementName},
                            {"adType", AppMetricaAdTypeName(r.adType)},
                            {"payload", payload}});
}

void AppMetricaStandIn::ReportExternalAttribution(const std::string& source,
                                                  const std::string& attributionJson) {
    calls.Add("reportExternalAttribution " + source + " " + attributionJson);
}

void AppMetricaStandIn::ReportUnhandledException(const std::string& message, const std::string& stackTrace) {
    calls.Add("reportUnhandledException " + message + (stackTrace.empty() ? "" : " " + stackTrace));
}

std::vector<AppMetricaStandIn::Event> AppMetricaStandIn::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

AppMetricaConfig AppMetricaStandIn::LastActivation() const {
    std::lock_guard lock(mutex_);
    return activation_;
}

// Records already appended to the context's sink stay there.
void AppMetricaStandIn::Reset() {
    calls.Clear();
    std::lock_guard lock(mutex_);
    events_.clear();
    activation_ = {};
}

}  // namespace Platform::Sdk
