#pragma once
// MonetizationServices::Analytics: events to every analytics network.

#include <string>
#include <vector>

#include "monetization/Analytics/AnalyticsParameters.h"
#include "monetization/Services/MonetizationServices.h"

namespace Monetization::Runtime {

class MonetizationServices::Analytics {
public:
    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName,
                          const Runtime::Analytics::AnalyticsParameters& parameters);
    // The older call of the game's short events: [a] sends {a: ""}; [a, b, ..., y, z] sends the nested
    // parameters {a: {b: ... {y: z}}}. The texts are escaped by the JSON writer, so any name is safe.
    // An empty list sends the event without parameters.
    [[deprecated("Use SendEvent instead")]] static void SendAppMetricaEvent(
        const std::string& eventName, const std::vector<std::string>& parameters);

    // The nested parameters of a list, as SendAppMetricaEvent sends them.
    static Runtime::Analytics::AnalyticsParameters NestedParameters(
        const std::vector<std::string>& parameters);

private:
    // The last nested text sent, kept for diagnostics.
    static inline std::string stringBuilder;
};

}  // namespace Monetization::Runtime
