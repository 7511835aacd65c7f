// The reflection of the ads components.

#include "engine/reflection/TypeBuilder.h"
#include "monetization/Ads/Core/AvoidAppOpen.h"
#include "monetization/Ads/Core/RewardedAdAdapter.h"

namespace Monetization::Runtime::Ads {

// Registered with an empty description, so the type is known to reflection without listed members.
ENGINE_REGISTER(AvoidAppOpen)
void AvoidAppOpen::Describe(Engine::TypeBuilder<AvoidAppOpen>&) {}

ENGINE_REGISTER(RewardedAdAdapter)
void RewardedAdAdapter::Describe(Engine::TypeBuilder<RewardedAdAdapter>& t) {
    // The strings are separate from the member pointers, so renaming a C++ member does not change
    // its registered name.
    t.Field("PlacementName", &RewardedAdAdapter::PlacementName)
        .Field("OnRewardComplete", &RewardedAdAdapter::OnRewardComplete)
        .Method("CallRewardedAd", &RewardedAdAdapter::CallRewardedAd);
}

}  // namespace Monetization::Runtime::Ads
