/*
 * Connects a scene component to the rewarded advertisement flow.
 */
#include "monetization/Ads/Core/RewardedAdAdapter.h"

#include "engine/core/Ref.h"
#include "monetization/Ads/Core/AdsManager.h"

namespace Monetization::Runtime::Ads {

void RewardedAdAdapter::CallRewardedAd() {
    // The reward may arrive after this adapter is destroyed, so the callback captures a checked
    // Ref, not this.
    Engine::Ref<RewardedAdAdapter> self(this);
    AdsManager::ShowRewarded(PlacementName, [self] {
        if (RewardedAdAdapter* adapter = self.Get()) adapter->OnRewardComplete.Invoke();
    });
}

}  // namespace Monetization::Runtime::Ads
