#pragma once
// FetchSource: where a remote value came from (the remote service's numbering).

#include <cstdint>

namespace Monetization::Runtime::RemoteConfig {

enum class FetchSource : uint8_t { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

inline const char* FetchSourceName(FetchSource source) {
    constexpr const char* names[] = {"StaticValue", "RemoteValue", "DefaultValue"};
    return names[static_cast<int>(source)];
}

}  // namespace Monetization::Runtime::RemoteConfig
