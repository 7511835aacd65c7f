#include "monetization/RemoteConfig/RemoteConfigManager.h"

#include "engine/assets/AssetDatabase.h"

namespace Monetization::Runtime::RemoteConfig {

RemoteConfiguration& RemoteConfigManager::Configuration() {
    if (!m_Configuration) CreateAndUpdateConfig();
    return *m_Configuration;
}

void RemoteConfigManager::CreateAndUpdateConfig() {
    delete m_Configuration;
    // The shipped defaults, when the asset is there; the code defaults otherwise.
    const RemoteConfiguration* shipped = Engine::Resources::Load<RemoteConfiguration>(DefaultsAsset);
    m_Configuration = shipped ? new RemoteConfiguration(*shipped) : new RemoteConfiguration();
}

void RemoteConfigManager::Dispose() {
    delete m_Configuration;
    m_Configuration = nullptr;
}

}  // namespace Monetization::Runtime::RemoteConfig
