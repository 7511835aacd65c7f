#pragma once
// RemoteConfigManager: the current remote settings record. The first read creates it from the code
// defaults laid over by the shipped asset "Configurations/DefaultRemoteSettings"; later reads return
// the same record, which a successful fetch updates in place.

#include "monetization/RemoteConfig/RemoteConfiguration.h"

namespace Monetization::Runtime::RemoteConfig {

class RemoteConfigManager {
public:
    static constexpr const char* REMOTE_KEY = "AdsSettings";
    static constexpr const char* DefaultsAsset = "Configurations/DefaultRemoteSettings";

    static RemoteConfiguration& Configuration();
    // Forgets the record, so the next read builds it again (a new application run in tests).
    static void Dispose();

private:
    static void CreateAndUpdateConfig();
    static inline RemoteConfiguration* m_Configuration = nullptr;
};

}  // namespace Monetization::Runtime::RemoteConfig
