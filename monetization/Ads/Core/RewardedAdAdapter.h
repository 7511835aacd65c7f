#pragma once
// RewardedAdAdapter: a button's way to a rewarded advertisement. CallRewardedAd shows one with the
// designer's placement name; when the reward is earned, the designer-bound OnRewardComplete runs (if
// the adapter still exists).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Monetization::Runtime::Ads {

class RewardedAdAdapter : public Engine::Component {
    ENGINE_COMPONENT(RewardedAdAdapter, Engine::Component)
    static void Describe(Engine::TypeBuilder<RewardedAdAdapter>& t);

    std::string PlacementName;
    Engine::EventList OnRewardComplete;

    void CallRewardedAd();
};

}  // namespace Monetization::Runtime::Ads
