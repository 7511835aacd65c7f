#pragma once
// AnalyticsParameters: an event's parameters, a JSON object whose members keep the order they were
// added in (texts, integers, floating-point numbers, booleans and nested objects).

#include <nlohmann/json_fwd.hpp>

namespace Monetization::Runtime::Analytics {

using AnalyticsParameters = nlohmann::ordered_json;

}  // namespace Monetization::Runtime::Analytics
