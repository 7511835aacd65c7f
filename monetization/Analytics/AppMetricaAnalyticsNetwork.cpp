/*
 * Turns events and revenue records into AppMetrica calls and activates the SDK from the stored
 * configuration. The instance keeps no state and its methods do not check for activation, so the
 * static Activate has to come before the first event. Parameters in each accepted form end up as
 * one JSON text.
 */
#include "monetization/Analytics/AppMetricaAnalyticsNetwork.h"

#include <nlohmann/json.hpp>

#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Configurations/AppMetricaConfiguration.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/MonetizationConfigurationsPath.h"
#include "monetization/Sdk/MonetizationInitializeOnLoad.h"
#include "monetization/Utilities/MonetizationPreferences.h"

namespace Monetization::Runtime::Analytics {
namespace {

// Both banner formats count as Banner, and app-open advertisements as Other. The return after the
// switch covers a value outside the enumeration.
Bridge::AppMetricaAdType AdTypeOf(Ads::AdFormat format) {
    switch (format) {
        case Ads::AdFormat::Interstitial:
            return Bridge::AppMetricaAdType::Interstitial;
        case Ads::AdFormat::Rewarded:
            return Bridge::AppMetricaAdType::Rewarded;
        case Ads::AdFormat::Banner:
        case Ads::AdFormat::CollapsibleBanner:
            return Bridge::AppMetricaAdType::Banner;
        case Ads::AdFormat::MRec:
            return Bridge::AppMetricaAdType::Mrec;
        case Ads::AdFormat::AppOpen:
            return Bridge::AppMetricaAdType::Other;
    }
    return Bridge::AppMetricaAdType::Other;
}

}  // namespace

void AppMetricaAnalyticsNetwork::Activate() {
    using namespace Configurations;
    const auto settings =
        ConfigurationLoader::Load<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
    Bridge::AppMetricaConfig config;
    config.apiKey = settings.ApiKey;
    config.sessionsAutoTracking = settings.SessionsAutoTracking;
    config.nativeCrashReporting = settings.NativeCrashReporting;
    config.crashReporting = settings.CrashReporting;
    config.sessionTimeout = settings.SessionTimeout;
    config.logs = settings.Logs;
    // With a session count of 1 this is false and the activation counts as a new install; with a
    // count of 5 it is true and counts as an update.
    config.firstActivationAsUpdate = !IsFirstLaunch();
    Bridge::OutsideSdks::AppMetrica().Activate(config);
}

bool AppMetricaAnalyticsNetwork::IsFirstLaunch() {
    // The count has to be raised for this session before the call: a count still at 0 would not
    // pass as a first launch.
    return Utilities::MonetizationPreferences::SessionCount.Get() == 1;
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name) {
    Bridge::OutsideSdks::AppMetrica().ReportEvent(name);
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // A null value would be written here as the text null; AnalyticsManager sends such events
    // through the overload without parameters.
    Bridge::OutsideSdks::AppMetrica().ReportEvent(name, parameters.dump());
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name,
                                           const std::vector<std::string>& parameters) {
    // GetJsonFromParams returns an empty text for an empty list, which is not valid JSON, so the
    // event goes out bare.
    if (parameters.empty()) {
        Bridge::OutsideSdks::AppMetrica().ReportEvent(name);
        return;
    }
    Bridge::OutsideSdks::AppMetrica().ReportEvent(name, GetJsonFromParams(parameters));
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const std::string& json) {
    Bridge::OutsideSdks::AppMetrica().ReportEvent(name, json);
}

std::string AppMetricaAnalyticsNetwork::GetJsonFromParams(const std::vector<std::string>& data) {
    // Also protects data.back() and size() - 1 below, which need at least one entry.
    if (data.empty()) return "";
    // Built from the innermost value outwards, then written by the JSON writer.
    nlohmann::ordered_json value = data.back();
    // The test comes before the decrement, so i runs from size - 2 down to 0 without the unsigned
    // index wrapping. For [a, b, c] the value starts as "c", becomes {"b":"c"} at i = 1 and
    // {"a":{"b":"c"}} at i = 0. A single entry skips the loop.
    for (size_t i = data.size() - 1; i-- > 0;) {
        nlohmann::ordered_json member = nlohmann::ordered_json::object();
        member[data[i]] = std::move(value);
        value = std::move(member);
    }
    return value.dump();
}

void AppMetricaAnalyticsNetwork::ReportAdRevenue(Ads::AdRevenueInfo info) {
    Bridge::AppMetricaAdRevenue revenue;
    revenue.revenue = info.Revenue;
    revenue.currency = info.Currency;
    revenue.adNetwork = info.AdSource;
    revenue.adUnitId = info.AdUnitName;
    revenue.adPlacementName = info.AdPlacement;
    revenue.adType = AdTypeOf(info.AdFormat);
    // The payload is a single pair, with the Version constant as key and the platform as value.
    revenue.payload = {{Sdk::MonetizationInitializeOnLoad::Version, info.Platform}};
    Bridge::OutsideSdks::AppMetrica().ReportAdRevenue(revenue);
}

}  // namespace Monetization::Runtime::Analytics
