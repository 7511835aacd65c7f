#pragma once
// AdsManager: where the start-up and the privacy link hand work to the ads manager. Until the ads
// manager is built these calls are a placeholder: each logs what it was asked and does nothing else.

#include "monetization/Configurations/AdUnitsConfiguration.h"

namespace Monetization::Runtime::Ads {

class AdsManager {
public:
    static void Initialize(const Configurations::AdUnitsConfiguration& adUnits);
    static void ShowAppOpen();
    static void ExtendAppOpenTime();
};

}  // namespace Monetization::Runtime::Ads
