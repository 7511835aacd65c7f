/*
 * Holds one lazily created service and one lazily created settings record, and feeds the service's
 * "AdsSettings" text into the record. The same update step serves the first read and each
 * completed fetch, so the record changes in place.
 */
#include "monetization/RemoteConfig/RemoteConfigManager.h"

#include <exception>

#include "engine/assets/AssetDatabase.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::RemoteConfig {

using Logger::Message;
using Logger::Tag;

FirebaseRemoteConfigService& RemoteConfigManager::Service() {
    if (!remoteConfig) remoteConfig = std::make_shared<FirebaseRemoteConfigService>();
    return *remoteConfig;
}

RemoteConfiguration& RemoteConfigManager::Configuration() {
    if (!m_Configuration) CreateAndUpdateConfig();
    return *m_Configuration;
}

void RemoteConfigManager::Initialize() {
    // Subscribed before the fetch starts, so no completion is missed.
    Service().OnFetchComplete.Add([] { CreateAndUpdateConfig(); });
    Service().Initialize();
}

void RemoteConfigManager::CreateAndUpdateConfig() {
    if (!m_Configuration) {
        m_Configuration = new RemoteConfiguration();
        // Read before the defaults are registered (a tool or test that looks first): the shipped asset.
        if (!Service().GetRemoteValueIsKnown(REMOTE_KEY)) {
            if (const RemoteConfiguration* shipped =
                    Engine::Resources::Load<RemoteConfiguration>(DefaultsAsset))
                *m_Configuration = *shipped;
            return;
        }
    }
    const RemoteValue<std::string> text = GetRemoteValue<std::string>(REMOTE_KEY);
    // No text means nothing to apply, so the record stays as it is.
    if (text.Value.empty()) return;
    std::vector<std::string> skipped;
    try {
        // Parsing into a copy means that a throw leaves the live record untouched.
        RemoteConfiguration updated = *m_Configuration;
        updated.FromJson(text.Value, &skipped);
        *m_Configuration = std::move(updated);
    } catch (const std::exception& e) {
        Message::LogError(Tag::Firebase,
                          std::string("AdsSettings could not be read; the settings stay as they "
                                      "were: ") +
                              e.what());
        return;
    }
    for (const std::string& rule : skipped)
        Message::LogError(Tag::Firebase, "AdsSettings member " + rule + "; its value is ignored");
}

// References obtained from Configuration() dangle after this; a later call builds a new record.
// The new service has no subscribers, so Initialize must run again for fetches to update it.
void RemoteConfigManager::Dispose() {
    delete m_Configuration;
    m_Configuration = nullptr;
    remoteConfig = std::make_shared<FirebaseRemoteConfigService>();
}

}  // namespace Monetization::Runtime::RemoteConfig
