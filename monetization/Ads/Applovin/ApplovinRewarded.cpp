/*
 * Loads and shows an ad that pays the player a reward, and hands that reward to the game through a
 * stored callback. Readiness is asked of the SDK each time instead of being tracked here, so there
 * is no handler for a successful load. Reloads come from a closed ad, from a readiness check that
 * asks for one, or from the single delayed retry that requestAdOnFail permits.
 */
#include "monetization/Ads/Applovin/ApplovinRewarded.h"

#include "monetization/Ads/Applovin/AdNetworkAppLovin.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Utilities/DelayedActionManager.h"

namespace Monetization::Runtime::Ads {

void ApplovinRewarded::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    Bridge::OutsideSdks::AppLovinMax().Subscribe(
        Bridge::MaxAdFormat::Rewarded, {.loadFailed = OnMainThread(&ApplovinRewarded::OnLoadFailed),
                                        .hidden = OnMainThread(&ApplovinRewarded::OnHidden),
                                        .revenuePaid = OnMainThread(&ApplovinRewarded::OnRevenuePaid),
                                        .receivedReward = OnMainThread(&ApplovinRewarded::OnReceivedReward)});
    LoadRewarded();
}

void ApplovinRewarded::LoadRewarded() {
    if (!IsAdUnitEmpty()) Bridge::OutsideSdks::AppLovinMax().Load(Bridge::MaxAdFormat::Rewarded, adUnitId);
}

bool ApplovinRewarded::HasRewarded(bool doRequest) {
    if (IsAdUnitEmpty()) return false;
    if (Bridge::OutsideSdks::AppLovinMax().IsReady(Bridge::MaxAdFormat::Rewarded, adUnitId)) {
        // A ready ad rearms the retry, so the next failed load may be repeated once more.
        requestAdOnFail = true;
        return true;
    }
    if (doRequest) LoadRewarded();
    return false;
}

void ApplovinRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    // Both values are kept because they are needed after this call returns: the placement when
    // revenue is reported, the callback when the reward arrives.
    placementName = placement;
    onRewardComplete = std::move(onRewardedCallback);
    Bridge::OutsideSdks::AppLovinMax().Show(Bridge::MaxAdFormat::Rewarded, adUnitId, placementName, "");
}

void ApplovinRewarded::OnLoadFailed(std::string, Bridge::MaxErrorInfo) {
    // With the flag set, the first failure clears it and schedules a retry; if that retry fails
    // too, the chain ends here until a readiness check finds an ad.
    if (!requestAdOnFail) return;
    requestAdOnFail = false;
    std::weak_ptr<ApplovinRewarded> self = WeakSelf<ApplovinRewarded>();
    Utilities::DelayedActionManager::Add(
        [self] {
            if (auto unit = self.lock()) unit->LoadRewarded();
        },
        RetryDelay, true);
}

void ApplovinRewarded::OnHidden(std::string, Bridge::MaxAdInfo) {
    LoadRewarded();
}

void ApplovinRewarded::OnReceivedReward(std::string, Bridge::MaxReward, Bridge::MaxAdInfo) {
    // The test matters because calling an empty std::function throws.
    if (onRewardComplete) onRewardComplete();
}

void ApplovinRewarded::OnRevenuePaid(std::string, Bridge::MaxAdInfo info) {
    AdNetworkAppLovin::ReportRevenue(AdFormat::Rewarded, info, placementName);
}

}  // namespace Monetization::Runtime::Ads
