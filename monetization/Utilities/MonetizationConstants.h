#pragma once
// MonetizationConstants: the stored log switch, the advertising identifier and the platform flags.

#include <optional>
#include <string>

#include "monetization/Configurations/AdNetworkInfo.h"

namespace Monetization::Runtime::Utilities {

class MonetizationConstants {
public:
    // True when the stored int "UseLogs" is 1. This program is the device: there is no editor whose
    // presence would turn it on by itself.
    static bool UseLogs();
    // Toast "Logs Enabled", store UseLogs = 1 and flush the store at once.
    static void EnableLogs();
    // The advertising identifier through "com.corvane.utils.DeviceInfo"; nothing on any failure.
    static std::optional<std::string> GetAdvertisingID();
    // The published AdMob demonstration units ("Configurations/AdmobTestAds").
    static Configurations::AdNetworkInfo GetAdmobTestAds();

    static constexpr bool IsDevelopmentEnvironment = false;
    static constexpr bool IsIOS = false;
    static constexpr bool IsAndroid = true;
};

}  // namespace Monetization::Runtime::Utilities
