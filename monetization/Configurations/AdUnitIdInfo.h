#pragma once
// AdUnitIdInfo: one ad-unit identifier and its format.

#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "monetization/Ads/Core/AdFormat.h"

namespace Monetization::Runtime::Configurations {

struct AdUnitIdInfo {
    ENGINE_RECORD(AdUnitIdInfo)
    static void Describe(Engine::TypeBuilder<AdUnitIdInfo>& t);

    Ads::AdFormat AdType = Ads::AdFormat::Interstitial;
    std::string AdUnitId;
};

}  // namespace Monetization::Runtime::Configurations
