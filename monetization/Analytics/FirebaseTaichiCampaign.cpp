/*
 * Adds each paid impression to a stored sum and reports the sum once it reaches a remote
 * threshold. Records arrive from AnalyticsManager, and the campaign calls back into it, both to
 * learn whether Firebase is ready and to send the second event. The stored text carries the sum
 * from call to call; the two revenue members are overwritten each time.
 */
#include "monetization/Analytics/FirebaseTaichiCampaign.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/runtime/StoredSettings.h"
#include "monetization/Analytics/AnalyticsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "monetization/Utilities/MonetizationPreferences.h"

namespace Monetization::Runtime::Analytics {
namespace {

// Invariant decimal text; 0 when it is not a number.
double ParseInvariant(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number: "1.5" gives 1.5, while "1.5x", "1,5" and an empty text
    // give 0.
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    return (ec != std::errc() || ptr != end) ? 0 : v;
}

// The shortest text that reads back as the same double, with '.' as the decimal separator.
std::string InvariantText(double v) {
    // Nothing is lost between store and read: 0.1 + 0.2 is written as 0.30000000000000004, not
    // 0.3.
    return fmt::format("{}", v);
}

}  // namespace

void FirebaseTaichiCampaign::ReportAdRevenue(Ads::AdRevenueInfo info) {
    using RemoteConfig::RemoteConfigManager;
    using Utilities::MonetizationPreferences;
    // Once Firebase has been seen ready the answer is kept, and the lookup is not repeated.
    if (!firebaseInitialized) {
        firebaseInitialized = AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>();
        if (!firebaseInitialized) return;
    }
    if (!RemoteConfigManager::GetRemoteValue<bool>("Taichi_Enabled").Value) return;
    const double threshold =
        static_cast<double>(RemoteConfigManager::GetRemoteValue<float>("Taichi_MaxValue").Value);
    Engine::Log::Info("RevenueAds:{}", InvariantText(info.Revenue));
    custom_revenue =
        ParseInvariant(Engine::StoredSettings::GetString(MonetizationPreferences::RevenueAddKey, "0"));
    currentAccumulatedRevenue = custom_revenue + info.Revenue;
    Engine::Log::Info("RevenueAds!:{}", InvariantText(currentAccumulatedRevenue));
    const std::string trace =
        "RevenueAds!:" + InvariantText(currentAccumulatedRevenue) + ":" + InvariantText(threshold);
    Engine::Log::Info("{}", trace);
    // With a threshold of 0.01, a stored 0.008 and a revenue of 0.003, the full 0.011 is reported
    // and the store returns to 0; the excess of 0.001 is not carried over.
    if (currentAccumulatedRevenue >= threshold) {
        Bridge::OutsideSdks::FirebaseAnalytics().LogEvent(
            "custom_ad_impression", {{"value", currentAccumulatedRevenue}, {"currency", std::string("USD")}});
        // Goes to both AppMetrica and Firebase, with the sum as text instead of a number.
        AnalyticsManager::SendEvent(
            "Monetization",
            AnalyticsParameters{{"custom_ad_impression", InvariantText(currentAccumulatedRevenue)}});
        Engine::Log::Info("{}", trace);
        Engine::StoredSettings::SetString(MonetizationPreferences::RevenueAddKey, "0");
    } else {
        Engine::StoredSettings::SetString(MonetizationPreferences::RevenueAddKey,
                                          InvariantText(currentAccumulatedRevenue));
    }
}

}  // namespace Monetization::Runtime::Analytics
