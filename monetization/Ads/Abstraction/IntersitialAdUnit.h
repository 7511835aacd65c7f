#pragma once
// IntersitialAdUnit: the interstitial format of one network.

#include "monetization/Ads/Abstraction/AdUnit.h"

namespace Monetization::Runtime::Ads {

class IntersitialAdUnit : public AdUnit {
public:
    static constexpr const char* FullTypeName = "Monetization::Runtime::Ads::IntersitialAdUnit";

    std::string placementName;

    AdFormat AdType() const override { return AdFormat::Interstitial; }
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    // Whether an interstitial can be shown now; when it cannot and doRequest is true, a load starts.
    virtual bool HasInterstitial(bool doRequest) = 0;
};

}  // namespace Monetization::Runtime::Ads
