#pragma once
// AdmobTestAdsConfiguration ("Configurations/AdmobTestAds"): the published AdMob demonstration units
// used when test advertising is on (a placeholder application key and one unit per format).

#include "monetization/Configurations/AdNetworkInfo.h"

namespace Monetization::Runtime::Configurations {

struct AdmobTestAdsConfiguration {
    ENGINE_RECORD(AdmobTestAdsConfiguration)
    static void Describe(Engine::TypeBuilder<AdmobTestAdsConfiguration>& t);

    AdNetworkInfo Admob;
};

}  // namespace Monetization::Runtime::Configurations
