/*
 * Brings up the AdMob SDK and gives the AdMob ad units their requests and revenue reports through
 * static methods. Start-up stores the caller's callback, applies the settings and then calls the
 * SDK, whose completion handler logs adapters that are not ready and runs the callback. The units
 * call CreateAdRequest for a load and ReportRevenue for a paid event, so neither needs an instance
 * of this service.
 */
#include "monetization/Ads/Admob/AdNetworkAdmob.h"

#include <fmt/format.h>

#include "monetization/Ads/Core/AdRevenueInfo.h"
#include "monetization/Analytics/AnalyticsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"
#include "monetization/Utilities/MonetizationPreferences.h"

namespace Monetization::Runtime::Ads {

using Logger::Message;
using Logger::Tag;

void AdNetworkAdmob::Initialize(const std::string&, std::function<void()> onInitialized) {
    callback = std::move(onInitialized);
    Bridge::IAdMobSdk& sdk = Bridge::OutsideSdks::AdMob();
    sdk.SetRequestConfiguration({.tagForUnderAgeOfConsent = false, .tagForChildDirectedTreatment = false});
    sdk.SetiOSAppPauseOnBackground(true);
    // With this off, SDK events may arrive on other threads, which is why the ad units wrap their
    // handlers in OnMainThread.
    sdk.SetRaiseAdEventsOnMainThread(false);
    // The completion may arrive after this service is gone; it keeps its own copy of the callback.
    sdk.Initialize([cb = callback](const Bridge::AdMobInitializationStatus& status) {
        HandleInitCompleteAction(status, cb);
    });
    Message::Log(Tag::Admob, "Initializing...");
}

void AdNetworkAdmob::HandleInitCompleteAction(const Bridge::AdMobInitializationStatus& status,
                                              const std::function<void()>& onInitialized) {
    bool allReady = true;
    for (const auto& [adapter, ready] : status.adapters)
        if (!ready) {
            allReady = false;
            Message::LogWarning(Tag::Admob, fmt::format("Initialized, but adapter {} is not ready", adapter));
        }
    if (allReady) Message::Log(Tag::Admob, "Successfully initialized");
    // The callback runs even when an adapter is not ready: with A ready and B not, one warning
    // names B and start-up still counts as finished.
    if (onInitialized) onInitialized();
}

Bridge::AdMobAdRequest AdNetworkAdmob::CreateAdRequest() {
    Bridge::AdMobAdRequest request;
    // Consent is read at each load, so a change reaches the next request without a restart.
    request.extras.emplace("npa", Utilities::MonetizationPreferences::PersonalizedAds.Get() ? "0" : "1");
    return request;
}

void AdNetworkAdmob::ReportRevenue(AdFormat format, const std::optional<Bridge::AdMobAdValue>& value,
                                   const std::string& adUnitId, const std::string& placement) {
    if (!value) return;
    // A valueMicros of 2500 gives 0.0025, widened to double for the report.
    const float revenue = static_cast<float>(value->valueMicros) / 1000000.0f;
    Analytics::AnalyticsManager::ReportAdRevenue(AdRevenueInfo(format, AdPlatforms::ADMOB, "Admob_Native",
                                                               adUnitId, "USD", static_cast<double>(revenue),
                                                               placement));
}

}  // namespace Monetization::Runtime::Ads
