/*
 * Stocks one AdMob rewarded advertisement and grants the reward through a callback handed over at
 * show time. ShowRewarded stores the callback and placement before calling Show, because the
 * reward and paid events that follow read them. Closing the advertisement starts the next load and
 * has no part in the reward.
 */
#include "monetization/Ads/Admob/AdmobRewarded.h"

#include "monetization/Ads/Admob/AdNetworkAdmob.h"
#include "monetization/Bridge/OutsideSdks.h"

namespace Monetization::Runtime::Ads {

void AdmobRewarded::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadRewarded();
}

void AdmobRewarded::LoadRewarded() {
    if (IsAdUnitEmpty()) return;
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd = nullptr;
    }
    loading_ = true;
    Bridge::OutsideSdks::AdMob().LoadRewarded(adUnitId, AdNetworkAdmob::CreateAdRequest(),
                                              OnMainThread(&AdmobRewarded::OnLoaded));
}

void AdmobRewarded::OnLoaded(std::shared_ptr<Bridge::IAdMobFullScreenAd> ad,
                             std::optional<Bridge::AdMobLoadAdError> error) {
    loading_ = false;
    // A missing advertisement or an error counts as failure, leaving rewardedAd empty until
    // HasRewarded(true) or a direct call starts another load.
    if (!ad || error) return;
    rewardedAd = std::move(ad);
    rewardedAd->SetEvents(
        {.paid = OnMainThread(&AdmobRewarded::OnPaid), .closed = OnMainThread(&AdmobRewarded::OnClosed)});
}

bool AdmobRewarded::HasRewarded(bool doRequest) {
    if (IsAdUnitEmpty()) return false;
    const bool ready = rewardedAd && rewardedAd->CanShowAd();
    if (!ready && doRequest && !loading_) LoadRewarded();
    return ready;
}

void AdmobRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    placementName = placement;
    // Each show overwrites the previous callback. Without a stored advertisement nothing is shown,
    // and this call does not run the callback.
    onRewardComplete = std::move(onRewardedCallback);
    if (rewardedAd) rewardedAd->Show(OnMainThread(&AdmobRewarded::OnEarnedReward));
}

void AdmobRewarded::OnEarnedReward(Bridge::AdMobReward) {
    if (onRewardComplete) onRewardComplete();
}

void AdmobRewarded::OnClosed() {
    LoadRewarded();
}

void AdmobRewarded::OnPaid(std::optional<Bridge::AdMobAdValue> value) {
    AdNetworkAdmob::ReportRevenue(AdFormat::Rewarded, value, adUnitId, placementName);
}

}  // namespace Monetization::Runtime::Ads
