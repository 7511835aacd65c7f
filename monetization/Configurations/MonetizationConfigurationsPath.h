/*
 * Keeps the asset paths in one place as compile-time constants that convert directly to the
 * string_view ConfigurationLoader::Load takes. Nothing ties a path to a record type, so the caller
 * must pair them correctly, for example Adjust with AdjustConfiguration.
 */
#pragma once
// MonetizationConfigurationsPath: the resource paths of the configuration assets.

namespace Monetization::Runtime::Configurations {

struct MonetizationConfigurationsPath {
    static constexpr const char* SDK = "Configurations/SDKConfiguration";
    static constexpr const char* Adjust = "Configurations/AdjustToken";
    static constexpr const char* AdUnits = "Configurations/AdUnitsSettings";
    static constexpr const char* Consent = "Configurations/ConsentDebugging";
    static constexpr const char* Internet = "Configurations/InternetPopupSettings";
    static constexpr const char* Privacy = "Configurations/PrivacyPolicyPanel";
    static constexpr const char* Remote = "Configurations/DefaultRemoteSettings";
    static constexpr const char* AppMetrica = "Configurations/AppMetricaSettings";
    static constexpr const char* AdmobTestAds = "Configurations/AdmobTestAds";
};

}  // namespace Monetization::Runtime::Configurations
