/*
 * Passes events on to AnalyticsManager, first turning the older flat lists of names into nested
 * JSON parameters.
 */
#include "monetization/Services/Analytics.h"

#include <nlohmann/json.hpp>

#include "monetization/Analytics/AnalyticsManager.h"

namespace Monetization::Runtime {

using Runtime::Analytics::AnalyticsManager;
using Runtime::Analytics::AnalyticsParameters;

void MonetizationServices::Analytics::SendEvent(const std::string& eventName) {
    AnalyticsManager::SendEvent(eventName);
}

void MonetizationServices::Analytics::SendEvent(const std::string& eventName,
                                                const AnalyticsParameters& parameters) {
    AnalyticsManager::SendEvent(eventName, parameters);
}

AnalyticsParameters MonetizationServices::Analytics::NestedParameters(
    const std::vector<std::string>& parameters) {
    // Returns a null value, not an empty object; SendAppMetricaEvent tests for exactly that.
    if (parameters.empty()) return AnalyticsParameters();
    if (parameters.size() == 1) return AnalyticsParameters{{parameters.front(), ""}};
    // Built inside out: the last entry is the innermost value, each entry before it names an object.
    AnalyticsParameters value = parameters.back();
    // Starts at the last entry but one, and the test before the decrement keeps the unsigned index
    // from wrapping. For [a, b, c] the value goes from "c" to {b: "c"} to {a: {b: "c"}}. Repeated
    // names cannot collide, since each gets its own object.
    for (size_t i = parameters.size() - 1; i-- > 0;) {
        AnalyticsParameters member = AnalyticsParameters::object();
        member[parameters[i]] = std::move(value);
        value = std::move(member);
    }
    return value;
}

void MonetizationServices::Analytics::SendAppMetricaEvent(const std::string& eventName,
                                                          const std::vector<std::string>& parameters) {
    const AnalyticsParameters nested = NestedParameters(parameters);
    // The null test keeps an empty list from being recorded as the text "null".
    stringBuilder = nested.is_null() ? std::string() : nested.dump();
    AnalyticsManager::SendParsedEvent(eventName, nested);
}

}  // namespace Monetization::Runtime
