#pragma once
// AdmobRewarded: AdMob's rewarded advertisement. The remembered reward callback runs on the main thread
// when AdMob reports the reward earned, never on an early close or a failed show. A readiness check
// that asks for a load starts one when none is stored or loading.

#include <memory>
#include <optional>

#include "monetization/Ads/Abstraction/RewardedAdUnit.h"
#include "monetization/Bridge/IAdMobSdk.h"

namespace Monetization::Runtime::Ads {

class AdmobRewarded final : public RewardedAdUnit {
public:
    std::shared_ptr<Bridge::IAdMobFullScreenAd> rewardedAd;

    void Initialize(const std::string& id) override;
    void LoadRewarded() override;
    void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;
    bool HasRewarded(bool doRequest) override;

private:
    void OnLoaded(std::shared_ptr<Bridge::IAdMobFullScreenAd> ad,
                  std::optional<Bridge::AdMobLoadAdError> error);
    void OnEarnedReward(Bridge::AdMobReward reward);
    void OnClosed();
    void OnPaid(std::optional<Bridge::AdMobAdValue> value);
    bool loading_ = false;
};

}  // namespace Monetization::Runtime::Ads
