#pragma once
// AdUnitsConfiguration ("Configurations/AdUnitsSettings"): what the ads manager starts the two
// networks with.

#include "monetization/Configurations/AdNetworkInfo.h"
#include "monetization/Configurations/BannerInfo.h"

namespace Monetization::Runtime::Configurations {

struct AdUnitsConfiguration {
    ENGINE_RECORD(AdUnitsConfiguration)
    static void Describe(Engine::TypeBuilder<AdUnitsConfiguration>& t);

    bool ShowAppopenOnLoad = true;
    bool TestAds = false;
    BannerInfo BannerSettings;
    AdNetworkInfo Applovin;
    AdNetworkInfo Admob;
};

}  // namespace Monetization::Runtime::Configurations
