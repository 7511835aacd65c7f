/*
 * Loads, shows and reloads one full-screen ad through the MAX SDK. Initialize registers the
 * handlers and starts the first load; from then on the SDK's answers keep the cycle going, since a
 * closed ad asks for the next one and a failed load schedules another try. The two flags loading_
 * and retryPending_ are shared by requests and handlers and decide whether a new request reaches
 * the SDK. An empty identifier stops Initialize before it subscribes.
 */
#include "monetization/Ads/Applovin/ApplovinInterstitial.h"

#include <algorithm>
#include <cmath>

#include "monetization/Ads/Applovin/AdNetworkAppLovin.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Utilities/DelayedActionManager.h"

namespace Monetization::Runtime::Ads {

// The cap applies to the exponent: attempt 3 gives 8 seconds, while attempts 6, 7 and 20 all give
// 64.
float ApplovinInterstitial::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}

void ApplovinInterstitial::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    // The handlers are registered before the first load, so its answer finds them in place.
    // Without that answer loading_ would stay set and block later loads.
    Bridge::OutsideSdks::AppLovinMax().Subscribe(
        Bridge::MaxAdFormat::Interstitial,
        {.loaded = OnMainThread(&ApplovinInterstitial::OnLoaded),
         .loadFailed = OnMainThread(&ApplovinInterstitial::OnLoadFailed),
         .hidden = OnMainThread(&ApplovinInterstitial::OnHidden),
         .revenuePaid = OnMainThread(&ApplovinInterstitial::OnRevenuePaid)});
    LoadInterstitial();
}

void ApplovinInterstitial::LoadInterstitial() {
    // One load at a time: while one is in flight or waits for its retry, a request waits for it
    // (otherwise every request would start another retry chain).
    if (IsAdUnitEmpty() || loading_ || retryPending_) return;
    loading_ = true;
    Bridge::OutsideSdks::AppLovinMax().Load(Bridge::MaxAdFormat::Interstitial, adUnitId);
}

bool ApplovinInterstitial::HasInterstitial(bool doRequest) {
    if (IsAdUnitEmpty()) return false;
    const bool ready =
        Bridge::OutsideSdks::AppLovinMax().IsReady(Bridge::MaxAdFormat::Interstitial, adUnitId);
    if (!ready && doRequest) LoadInterstitial();
    return ready;
}

void ApplovinInterstitial::ShowInterstitial(const std::string& placement) {
    placementName = placement;
    Bridge::OutsideSdks::AppLovinMax().Show(Bridge::MaxAdFormat::Interstitial, adUnitId, placementName, "");
}

void ApplovinInterstitial::OnLoaded(std::string, Bridge::MaxAdInfo) {
    loading_ = false;
    retryAttempt = 0;
}

void ApplovinInterstitial::OnLoadFailed(std::string, Bridge::MaxErrorInfo) {
    loading_ = false;
    ++retryAttempt;
    retryPending_ = true;
    // The delayed action holds only a weak reference, so a waiting retry does not keep the unit
    // alive. If the unit is gone when the delay ends, lock() yields null and nothing happens.
    std::weak_ptr<ApplovinInterstitial> self = WeakSelf<ApplovinInterstitial>();
    Utilities::DelayedActionManager::Add(
        [self] {
            if (auto unit = self.lock()) {
                // This must be cleared before the call below, because LoadInterstitial returns at
                // once while a retry is pending.
                unit->retryPending_ = false;
                unit->LoadInterstitial();
            }
        },
        RetryDelay(retryAttempt), true);
}

void ApplovinInterstitial::OnHidden(std::string, Bridge::MaxAdInfo) {
    LoadInterstitial();
}

void ApplovinInterstitial::OnRevenuePaid(std::string, Bridge::MaxAdInfo info) {
    AdNetworkAppLovin::ReportRevenue(AdFormat::Interstitial, info, placementName);
}

}  // namespace Monetization::Runtime::Ads
