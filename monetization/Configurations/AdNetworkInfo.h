#pragma once
// AdNetworkInfo: one advertising network's application key and its ad units per format.

#include <string>
#include <vector>

#include "monetization/Configurations/AdUnitIdInfo.h"

namespace Monetization::Runtime::Configurations {

struct AdNetworkInfo {
    ENGINE_RECORD(AdNetworkInfo)
    static void Describe(Engine::TypeBuilder<AdNetworkInfo>& t);

    std::string AppKey;
    std::vector<AdUnitIdInfo> AdUnitsInfo;

    // The first entry of this format; an empty entry and false when there is none.
    bool TryGetAdUnitInfo(Ads::AdFormat type, AdUnitIdInfo& adUnitId) const;
};

}  // namespace Monetization::Runtime::Configurations
