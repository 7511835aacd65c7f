#pragma once
// RemoteDefault: an in-app default of the remote configuration, as the layer registers it, and the
// value types a lookup can ask for.

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace Monetization::Runtime::RemoteConfig {

using RemoteDefault = std::variant<bool, int, int64_t, float, double, std::string>;

template <typename T>
concept RemoteValueType = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;

}  // namespace Monetization::Runtime::RemoteConfig
