#include "monetization/RemoteConfig/RemoteConfiguration.h"

namespace Monetization::Runtime::RemoteConfig {

ENGINE_REGISTER_RECORD(RemoteConfiguration)

void RemoteConfiguration::Describe(Engine::TypeBuilder<RemoteConfiguration>& t) {
    t.Field("ShowInternetPopup", &RemoteConfiguration::ShowInternetPopup)
        .Field("UseAdmobSDK", &RemoteConfiguration::UseAdmobSDK)
        .Field("UseAdmobAppopen", &RemoteConfiguration::UseAdmobAppopen)
        .Field("UseAdmobCollapsible", &RemoteConfiguration::UseAdmobCollapsible)
        .Field("DisableMaxOn2GBDevices", &RemoteConfiguration::DisableMaxOn2GBDevices)
        .Field("NextInterstitialDelay", &RemoteConfiguration::NextInterstitialDelay, "seconds")
        .Field("BannerRefreshRate", &RemoteConfiguration::BannerRefreshRate)
        .Field("MRecRefreshRate", &RemoteConfiguration::MRecRefreshRate)
        .Field("AfterWhichLevel", &RemoteConfiguration::AfterWhichLevel)
        .Field("AfterLevelGamePlayAdShow", &RemoteConfiguration::AfterLevelGamePlayAdShow)
        .Field("IsToShowRateUSPanel", &RemoteConfiguration::IsToShowRateUSPanel)
        .Field("InGamePlayAd", &RemoteConfiguration::InGamePlayAd)
        .Field("MrecPos", &RemoteConfiguration::MrecPos)
        .Field("version", &RemoteConfiguration::version)
        .Field("level", &RemoteConfiguration::level);
}

}  // namespace Monetization::Runtime::RemoteConfig
