#pragma once
// RewardedAdUnit: the rewarded format of one network. The reward callback runs once, on the main
// thread, when the network reports the reward as earned.

#include <functional>

#include "monetization/Ads/Abstraction/AdUnit.h"

namespace Monetization::Runtime::Ads {

class RewardedAdUnit : public AdUnit {
public:
    static constexpr const char* FullTypeName = "Monetization::Runtime::Ads::RewardedAdUnit";

    std::string placementName;
    std::function<void()> onRewardComplete;

    AdFormat AdType() const override { return AdFormat::Rewarded; }
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) = 0;
    // Whether a rewarded advertisement can be shown now; when it cannot and doRequest is true, a load
    // starts.
    virtual bool HasRewarded(bool doRequest) = 0;
};

}  // namespace Monetization::Runtime::Ads
