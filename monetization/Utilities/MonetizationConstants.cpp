/*
 * Reads and sets the stored log switch, asks the device bridge for the advertising identifier and
 * loads the AdMob test units. The switch lives only in the stored settings, so what EnableLogs
 * writes is what UseLogs reads on its next call.
 */
#include "monetization/Utilities/MonetizationConstants.h"

#include <exception>

#include "engine/runtime/StoredSettings.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Configurations/AdmobTestAdsConfiguration.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/MonetizationConfigurationsPath.h"
#include "monetization/Utilities/MobileToast.h"
#include "monetization/Utilities/MonetizationPreferences.h"

namespace Monetization::Runtime::Utilities {

bool MonetizationConstants::UseLogs() {
    // Exactly 1 means on; an absent key reads as 0, and another value such as 2 also counts as
    // off.
    return Engine::StoredSettings::GetInt(MonetizationPreferences::UseLogsKey, 0) == 1;
}

void MonetizationConstants::EnableLogs() {
    // Show swallows its own failures, so a toast that cannot appear does not keep the switch from
    // being stored.
    MobileToast::Show("Logs Enabled", false);
    Engine::StoredSettings::SetInt(MonetizationPreferences::UseLogsKey, 1);
    Engine::StoredSettings::Save();
}

std::optional<std::string> MonetizationConstants::GetAdvertisingID() {
    try {
        return Bridge::OutsideSdks::DeviceInfo().getAdvertisingId();
    } catch (...) {
        return std::nullopt;
    }
}

Configurations::AdNetworkInfo MonetizationConstants::GetAdmobTestAds() {
    using Configurations::ConfigurationLoader;
    return ConfigurationLoader::Load<Configurations::AdmobTestAdsConfiguration>(
               Configurations::MonetizationConfigurationsPath::AdmobTestAds)
        .Admob;
}

}  // namespace Monetization::Runtime::Utilities
