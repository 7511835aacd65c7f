#pragma once
// RemoteValue<T>: a typed remote value and the source it came from.

#include "monetization/RemoteConfig/FetchSource.h"

namespace Monetization::Runtime::RemoteConfig {

template <typename T>
class RemoteValue {
public:
    RemoteValue(T value, FetchSource source) : Value(std::move(value)), Source(source) {}
    const T Value;
    const FetchSource Source;
};

}  // namespace Monetization::Runtime::RemoteConfig
