#pragma once
// RemoteConfigManager: the remote configuration of the process: in-app defaults, the fetch started
// once Firebase is ready, typed lookups, and the current settings record the game reads.
//
// The first read of Configuration() creates the record from the code defaults laid over by the
// "AdsSettings" value (the JSON of the shipped asset "Configurations/DefaultRemoteSettings" until a
// fetch brings another); later reads return the same record, updated in place after every successful
// fetch. A malformed fetched text keeps the record as it is; a member of the wrong type is skipped.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "monetization/RemoteConfig/FirebaseRemoteConfigService.h"
#include "monetization/RemoteConfig/RemoteConfiguration.h"

namespace Monetization::Runtime::RemoteConfig {

class RemoteConfigManager {
public:
    static constexpr const char* REMOTE_KEY = "AdsSettings";
    static constexpr const char* DefaultsAsset = "Configurations/DefaultRemoteSettings";

    static RemoteConfiguration& Configuration();
    // Raised after each successful fetch and activation; subscribers run in subscription order.
    static Engine::Event<>& OnFetchComplete() { return Service().OnFetchComplete; }
    // Subscribes CreateAndUpdateConfig, then hands the defaults over and fetches (Firebase ready).
    static void Initialize();
    static void AddOrUpdateValue(const std::string& key, RemoteDefault value) {
        Service().AddOrUpdateValue(key, std::move(value));
    }
    template <RemoteValueType T>
    static RemoteValue<T> GetRemoteValue(const std::string& key) {
        return Service().GetRemoteValue<T>(key);
    }
    // Forgets the record and replaces the service with an empty one (its defaults and subscribers go).
    static void Dispose();

    static FirebaseRemoteConfigService& Service();

private:
    static void CreateAndUpdateConfig();
    static inline RemoteConfiguration* m_Configuration = nullptr;
    static inline std::shared_ptr<FirebaseRemoteConfigService> remoteConfig;
};

}  // namespace Monetization::Runtime::RemoteConfig
