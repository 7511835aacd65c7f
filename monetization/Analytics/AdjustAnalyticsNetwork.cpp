/*
 * Starts Adjust from the stored configuration and turns revenue records into Adjust's own form.
 * Initialize has to run first: it sets the flag without which ReportAdRevenue drops the record.
 * Attribution changes take a separate path, from Adjust's callback straight to AppMetrica as JSON
 * text.
 */
#include "monetization/Analytics/AdjustAnalyticsNetwork.h"

#include <nlohmann/json.hpp>

#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Configurations/AdjustConfiguration.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/MonetizationConfigurationsPath.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Analytics {

void AdjustAnalyticsNetwork::Initialize() {
    using namespace Configurations;
    Logger::Message::Log(Logger::Tag::Adjust, "Initiazling...");
    const auto settings =
        ConfigurationLoader::Load<AdjustConfiguration>(MonetizationConfigurationsPath::Adjust);
    Bridge::AdjustConfig config;
    config.appToken = settings.AppToken;
    config.environment = settings.Environment;
    config.logLevel = settings.LogLevel;
    // Adjust may report on any thread; the handler only talks to AppMetrica, which is thread-safe.
    config.attributionChanged = [](const Bridge::AdjustAttribution& a) {
        // The lambda captures nothing, so a late attribution does not depend on this object still
        // existing.
        nlohmann::ordered_json j = {{"trackerToken", a.trackerToken}, {"trackerName", a.trackerName},
                                    {"network", a.network},           {"campaign", a.campaign},
                                    {"adgroup", a.adgroup},           {"creative", a.creative}};
        Bridge::OutsideSdks::AppMetrica().ReportExternalAttribution("Adjust", j.dump());
    };
    // The callback has to be in the config by now, because the config is moved away here.
    Bridge::OutsideSdks::Adjust().Start(std::move(config));
    // Set as soon as Start returns; no completion from Adjust is awaited.
    isInitialized_ = true;
}

void AdjustAnalyticsNetwork::ReportAdRevenue(Ads::AdRevenueInfo info) {
    if (!isInitialized_) return;
    Bridge::AdjustAdRevenue revenue;
    // A platform other than these two leaves source at its default, and the revenue is still
    // tracked.
    if (info.Platform == Ads::AdPlatforms::APPLOVIN)
        revenue.source = "applovin_max_sdk";
    else if (info.Platform == Ads::AdPlatforms::ADMOB)
        revenue.source = "admob_sdk";
    revenue.revenue = info.Revenue;
    revenue.currency = info.Currency;
    revenue.placement = info.AdPlacement;
    revenue.network = info.AdSource;
    revenue.unit = info.AdUnitName;
    Bridge::OutsideSdks::Adjust().TrackAdRevenue(revenue);
}

}  // namespace Monetization::Runtime::Analytics
