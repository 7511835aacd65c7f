/*
 * Stands in for Adjust by writing each call to a readable call log, with no network involved.
 * Revenue and events also go to the context's event list as ordered JSON stamped with the
 * context's time. The one callback, the attribution, is posted from Start through the shared
 * scheduler.
 */
#include "platform/sdk/adjust/AdjustStandIn.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform::Sdk {

using namespace Monetization::Runtime::Bridge;

void AdjustStandIn::Start(AdjustConfig config) {
    // The null pointers are there for their type, which picks the enum to describe. The names are
    // then indexed by the enum's numeric value, so that value must be a position in the list.
    const auto& env = DescribeEnum(static_cast<const AdjustEnvironment*>(nullptr)).names;
    const auto& levels = DescribeEnum(static_cast<const AdjustLogLevel*>(nullptr)).names;
    calls.Add(fmt::format("start environment {} logLevel {}{}", env[static_cast<size_t>(config.environment)],
                          levels[static_cast<size_t>(config.logLevel)],
                          config.appToken.empty() ? " (no app token)" : ""));
    // Without an attribution in the profile, or without a handler, nothing is posted and the
    // handler is never called.
    if (!context_.settings.attribution || !config.attributionChanged) return;
    // The attribution is copied into the callback, so settings replaced before the delay ends do
    // not change what is delivered.
    context_.scheduler.Post(
        context_.settings.attributionDelay, context_.settings.attributionThread,
        [this, attribution = *context_.settings.attribution, handler = std::move(config.attributionChanged)] {
            calls.Add("attributionChanged " + attribution.network);
            handler(attribution);
        });
}

void AdjustStandIn::TrackAdRevenue(const AdjustAdRevenue& r) {
    calls.Add(fmt::format("trackAdRevenue {} {} {} placement {} network {} unit {}",
                          r.source.value_or("none"), r.revenue, r.currency, r.placement, r.network, r.unit));
    // A missing source is stored as JSON null here, while the log line above writes it as "none".
    context_.events.Append(
        {{"time", context_.Now()},
         {"sdk", "Adjust"},
         {"call", "trackAdRevenue"},
         {"source", r.source ? nlohmann::ordered_json(*r.source) : nlohmann::ordered_json()},
         {"revenue", r.revenue},
         {"currency", r.currency},
         {"placement", r.placement},
         {"network", r.network},
         {"unit", r.unit}});
}

void AdjustStandIn::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    std::string text = "trackThirdPartySharing";
    for (const auto& [partner, key, value] : sharing.granularOptions)
        text += " " + partner + "." + key + "=" + value;
    calls.Add(text);
}

void AdjustStandIn::TrackEvent(const AdjustEvent& event) {
    // Made as an object from the start, so an event without parameters is written as {} and not as
    // null.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [k, v] : event.callbackParameters)
        parameters[k] = v;
    calls.Add("trackEvent " + parameters.dump());
    context_.events.Append({{"time", context_.Now()},
                            {"sdk", "Adjust"},
                            {"call", "trackEvent"},
                            {"callbackParameters", parameters}});
}

}  // namespace Platform::Sdk
