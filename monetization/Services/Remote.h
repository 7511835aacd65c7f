#pragma once
// MonetizationServices::Remote: remote configuration values and the fetch event.

#include <string>

#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "monetization/Services/MonetizationServices.h"

namespace Monetization::Runtime {

class MonetizationServices::Remote {
public:
    // Raised after each successful fetch and activation.
    static Engine::Event<>& OnFetchComplete() { return RemoteConfig::RemoteConfigManager::OnFetchComplete(); }
    static void AddOrUpdateValue(const std::string& key, RemoteConfig::RemoteDefault value) {
        RemoteConfig::RemoteConfigManager::AddOrUpdateValue(key, std::move(value));
    }
    template <RemoteConfig::RemoteValueType T>
    static RemoteConfig::RemoteValue<T> GetRemoteValue(const std::string& key) {
        return RemoteConfig::RemoteConfigManager::GetRemoteValue<T>(key);
    }
};

}  // namespace Monetization::Runtime
