#pragma once
// ApplovinRewarded: MAX's rewarded advertisement. A failed load is retried once after 2 seconds of
// unscaled time; a readiness check that finds one ready allows the next retry. The remembered reward
// callback runs on the main thread when MAX reports the reward received.

#include "monetization/Ads/Abstraction/RewardedAdUnit.h"
#include "monetization/Bridge/IAppLovinMaxSdk.h"

namespace Monetization::Runtime::Ads {

class ApplovinRewarded final : public RewardedAdUnit {
public:
    static constexpr float RetryDelay = 2.0f;
    bool requestAdOnFail = true;

    void Initialize(const std::string& id) override;
    void LoadRewarded() override;
    void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;
    bool HasRewarded(bool doRequest) override;

private:
    void OnHidden(std::string adUnit, Bridge::MaxAdInfo info);
    void OnLoadFailed(std::string adUnit, Bridge::MaxErrorInfo error);
    void OnRevenuePaid(std::string adUnit, Bridge::MaxAdInfo info);
    void OnReceivedReward(std::string adUnit, Bridge::MaxReward reward, Bridge::MaxAdInfo info);
};

}  // namespace Monetization::Runtime::Ads
