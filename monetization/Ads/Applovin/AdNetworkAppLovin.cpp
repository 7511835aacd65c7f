/*
 * Starts AppLovin MAX and gives the MAX ad units their position mapping and revenue reporting.
 * Initialize checks the memory rule, registers a test device if asked, subscribes to the
 * completion event and calls InitializeSdk last, so that the handler and settings are in place
 * when MAX starts. The completion handler runs the caller's callback, logs the outcome and reports
 * it to AppMetrica. It works on copies of the callback and the shared country flag, not on this
 * object.
 */
#include "monetization/Ads/Applovin/AdNetworkAppLovin.h"

#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "monetization/Ads/Core/AdRevenueInfo.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Analytics/AnalyticsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "monetization/Utilities/MonetizationConstants.h"

namespace Monetization::Runtime::Ads {

using Logger::Message;
using Logger::Tag;

void AdNetworkAppLovin::Initialize(const std::string&, std::function<void()> onInitialized) {
    // The limit is inclusive: with the rule on, 2048 MB stops here and 2049 MB goes on. On this
    // path onInitialized is dropped uncalled and startedInThisProcess_ keeps its value, so a
    // caller waiting for the callback hears nothing.
    if (RemoteConfig::RemoteConfigManager::Configuration().DisableMaxOn2GBDevices &&
        Engine::Application::Device().SystemMemoryMegabytes() <= SmallDeviceMegabytes) {
        Message::LogWarning(Tag::Applovin,
                            "Failed to initialize MAX because 2GB devices are disabled via remote config!");
        return;
    }
    callback = std::move(onInitialized);
    startedInThisProcess_ = true;
    Message::Log(Tag::Applovin, "Initializing...");
    Bridge::IAppLovinMaxSdk& sdk = Bridge::OutsideSdks::AppLovinMax();
    // If no advertising identifier is available, MAX starts without a registered test device.
    if (AdsManager::TestAds)
        if (std::optional<std::string> id = Utilities::MonetizationConstants::GetAdvertisingID())
            sdk.SetTestDeviceAdvertisingIdentifiers({*id});
    sdk.SubscribeSdkInitialized(
        [cb = callback, countryFound = countryFound_](const Bridge::MaxSdkConfiguration& configuration) {
            // The callback runs whether or not MAX reports success; that result affects the log
            // line and the event.
            if (cb) cb();
            if (configuration.isSuccessfullyInitialized)
                Message::Log(Tag::Applovin, "Successfully Initialized");
            else
                Message::LogWarning(Tag::Applovin,
                                    "Initialization finished, but MAX reports it is not initialized");
            // A successful start with country code "DE" sends
            // {"Applovin":{"Initialized":true,"CountryFound":true}}; an empty code makes
            // CountryFound false.
            countryFound->store(!configuration.countryCode.empty());
            const nlohmann::ordered_json event{{"Applovin",
                                                {{"Initialized", configuration.isSuccessfullyInitialized},
                                                 {"CountryFound", countryFound->load()}}}};
            Bridge::OutsideSdks::AppMetrica().ReportEvent("Monetization", event.dump());
        });
    // MAX events may then arrive off the main thread; the ad units bring them back with
    // OnMainThread.
    sdk.SetInvokeEventsOnMainThread(false);
    sdk.SetVerboseLogging(Utilities::MonetizationConstants::UseLogs());
    sdk.InitializeSdk();
}

void AdNetworkAppLovin::ReportRevenue(AdFormat format, const Bridge::MaxAdInfo& info,
                                      const std::string& placement) {
    // MAX's revenue is passed on unscaled, unlike AdMob's value in micros.
    Analytics::AnalyticsManager::ReportAdRevenue(AdRevenueInfo(format, AdPlatforms::APPLOVIN,
                                                               info.networkName, info.adUnitIdentifier, "USD",
                                                               info.revenue, placement));
}

Bridge::MaxAdViewPosition AdNetworkAppLovin::ViewPositionOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return Bridge::MaxAdViewPosition::TopCenter;
        case BannerPosition::TopLeft:
            return Bridge::MaxAdViewPosition::TopLeft;
        case BannerPosition::TopRight:
            return Bridge::MaxAdViewPosition::TopRight;
        case BannerPosition::BottomLeft:
            return Bridge::MaxAdViewPosition::BottomLeft;
        case BannerPosition::BottomRight:
            return Bridge::MaxAdViewPosition::BottomRight;
        case BannerPosition::Center:
            return Bridge::MaxAdViewPosition::Centered;
        case BannerPosition::Bottom:
        case BannerPosition::Custom:
            break;
    }
    return Bridge::MaxAdViewPosition::BottomCenter;
}

}  // namespace Monetization::Runtime::Ads
