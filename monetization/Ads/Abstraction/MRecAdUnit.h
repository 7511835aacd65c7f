#pragma once
// MRecAdUnit: the medium rectangle format of one network, with its position.

#include "monetization/Ads/Abstraction/AdUnit.h"
#include "monetization/Configurations/BannerInfo.h"

namespace Monetization::Runtime::Ads {

class MRecAdUnit : public AdUnit {
public:
    static constexpr const char* FullTypeName = "Monetization::Runtime::Ads::MRecAdUnit";

    bool isLoaded = false;
    Configurations::BannerInfo bannerInfo;

    AdFormat AdType() const override { return AdFormat::MRec; }
    // Whether an MRec has loaded; a unit without one starts loading and answers false.
    virtual bool HasMRec() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual void LoadMRec() = 0;
    virtual void DestroyMRec() = 0;
    void SetMRecPosition(const Configurations::BannerInfo& info) { bannerInfo = info; }
};

}  // namespace Monetization::Runtime::Ads
