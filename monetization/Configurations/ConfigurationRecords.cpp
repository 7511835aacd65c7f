// The reflection of the configuration records: their fields in declaration order, by their data names.

#include "monetization/Configurations/AdUnitsConfiguration.h"
#include "monetization/Configurations/AdjustConfiguration.h"
#include "monetization/Configurations/AdmobTestAdsConfiguration.h"
#include "monetization/Configurations/AppMetricaConfiguration.h"
#include "monetization/Configurations/ConsentConfiguration.h"
#include "monetization/Configurations/InternetPanelConfiguration.h"
#include "monetization/Configurations/PrivacyConfiguration.h"
#include "monetization/Configurations/SDKConfiguration.h"

namespace Monetization::Runtime::Configurations {

// A record nested in another, such as BannerInfo or AdUnitIdInfo, gets its own registration here
// as well as the record that contains it. A new configuration record needs both a line in this
// list and a Describe body below.
ENGINE_REGISTER_RECORD(SDKConfiguration)
ENGINE_REGISTER_RECORD(AdjustConfiguration)
ENGINE_REGISTER_RECORD(AdUnitIdInfo)
ENGINE_REGISTER_RECORD(AdNetworkInfo)
ENGINE_REGISTER_RECORD(BannerInfo)
ENGINE_REGISTER_RECORD(AdUnitsConfiguration)
ENGINE_REGISTER_RECORD(AdmobTestAdsConfiguration)
ENGINE_REGISTER_RECORD(AppMetricaConfiguration)
ENGINE_REGISTER_RECORD(ConsentConfiguration)
ENGINE_REGISTER_RECORD(InternetPanelConfiguration)
ENGINE_REGISTER_RECORD(PrivacyConfiguration)

void SDKConfiguration::Describe(Engine::TypeBuilder<SDKConfiguration>& t) {
    t.Field("AutoInitialize", &SDKConfiguration::AutoInitialize);
}

// Environment and LogLevel use enumerations declared with the Adjust bridge, so changing those
// enumerations also changes what this record can hold.
void AdjustConfiguration::Describe(Engine::TypeBuilder<AdjustConfiguration>& t) {
    t.Field("AppToken", &AdjustConfiguration::AppToken)
        .Field("Environment", &AdjustConfiguration::Environment)
        .Field("LogLevel", &AdjustConfiguration::LogLevel)
        .Field("GameplayEventToken", &AdjustConfiguration::GameplayEventToken);
}

void AdUnitIdInfo::Describe(Engine::TypeBuilder<AdUnitIdInfo>& t) {
    t.Field("AdType", &AdUnitIdInfo::AdType).Field("AdUnitId", &AdUnitIdInfo::AdUnitId);
}

void AdNetworkInfo::Describe(Engine::TypeBuilder<AdNetworkInfo>& t) {
    t.Field("AppKey", &AdNetworkInfo::AppKey).Field("AdUnitsInfo", &AdNetworkInfo::AdUnitsInfo);
}

// Scans the units in list order and stops at the first match, so order decides between duplicates:
// with two Interstitial entries "a" and "b", a request for Interstitial yields "a" and never
// reaches "b".
bool AdNetworkInfo::TryGetAdUnitInfo(Ads::AdFormat type, AdUnitIdInfo& adUnitId) const {
    for (const AdUnitIdInfo& info : AdUnitsInfo)
        if (info.AdType == type) {
            // The entry is copied out, so the caller's result does not depend on this record or
            // its vector staying alive.
            adUnitId = info;
            return true;
        }
    // Clears whatever an earlier lookup left in the caller's object. The empty entry still has
    // AdType Interstitial, its field default, so only the return value tells whether a unit was
    // found.
    adUnitId = AdUnitIdInfo{};
    return false;
}

// MrecCustomPosition is described whatever MrecPosition holds; nothing here ties the two together,
// so the reader of the record has to check for Custom.
void BannerInfo::Describe(Engine::TypeBuilder<BannerInfo>& t) {
    t.Field("bannerSize", &BannerInfo::bannerSize)
        .Field("BannerPosition", &BannerInfo::BannerPosition)
        .Field("MrecPosition", &BannerInfo::MrecPosition)
        .Field("MrecCustomPosition", &BannerInfo::MrecCustomPosition);
}

// Applovin and Admob have the same type, so exchanging their member pointers would still compile
// and would hand each network the other's key and units.
void AdUnitsConfiguration::Describe(Engine::TypeBuilder<AdUnitsConfiguration>& t) {
    t.Field("ShowAppopenOnLoad", &AdUnitsConfiguration::ShowAppopenOnLoad)
        .Field("TestAds", &AdUnitsConfiguration::TestAds)
        .Field("BannerSettings", &AdUnitsConfiguration::BannerSettings)
        .Field("Applovin", &AdUnitsConfiguration::Applovin)
        .Field("Admob", &AdUnitsConfiguration::Admob);
}

// The test units have the same AdNetworkInfo shape as AdUnitsConfiguration::Admob, so
// TryGetAdUnitInfo works on either.
void AdmobTestAdsConfiguration::Describe(Engine::TypeBuilder<AdmobTestAdsConfiguration>& t) {
    t.Field("Admob", &AdmobTestAdsConfiguration::Admob);
}

// The last field carries its unit as a third argument: the default SessionTimeout of 10 means ten
// seconds.
void AppMetricaConfiguration::Describe(Engine::TypeBuilder<AppMetricaConfiguration>& t) {
    t.Field("ApiKey", &AppMetricaConfiguration::ApiKey)
        .Field("Logs", &AppMetricaConfiguration::Logs)
        .Field("CrashReporting", &AppMetricaConfiguration::CrashReporting)
        .Field("NativeCrashReporting", &AppMetricaConfiguration::NativeCrashReporting)
        .Field("SessionsAutoTracking", &AppMetricaConfiguration::SessionsAutoTracking)
        .Field("SessionTimeout", &AppMetricaConfiguration::SessionTimeout, "seconds");
}

// Geography is an enumeration whose value names are listed in the ENGINE_ENUM line beside its
// declaration; a new value belongs in that list too.
void ConsentConfiguration::Describe(Engine::TypeBuilder<ConsentConfiguration>& t) {
    t.Field("PauseTimeScale", &ConsentConfiguration::PauseTimeScale)
        .Field("MuteAudioListener", &ConsentConfiguration::MuteAudioListener)
        .Field("Geography", &ConsentConfiguration::Geography)
        .Field("DeviceIds", &ConsentConfiguration::DeviceIds);
}

void InternetPanelConfiguration::Describe(Engine::TypeBuilder<InternetPanelConfiguration>& t) {
    t.Field("Visibility", &InternetPanelConfiguration::Visibility)
        .Field("PauseTimeScale", &InternetPanelConfiguration::PauseTimeScale)
        .Field("MuteAudioListener", &InternetPanelConfiguration::MuteAudioListener)
        .Field("PanelPath", &InternetPanelConfiguration::PanelPath);
}

void PrivacyConfiguration::Describe(Engine::TypeBuilder<PrivacyConfiguration>& t) {
    t.Field("PrivacyPolicyLink", &PrivacyConfiguration::PrivacyPolicyLink)
        .Field("PanelPath", &PrivacyConfiguration::PanelPath);
}

}  // namespace Monetization::Runtime::Configurations
