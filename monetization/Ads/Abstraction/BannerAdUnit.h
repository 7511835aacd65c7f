#pragma once
// BannerAdUnit: the banner format of one network, with its size and position.

#include "monetization/Ads/Abstraction/AdUnit.h"
#include "monetization/Configurations/BannerInfo.h"

namespace Monetization::Runtime::Ads {

class BannerAdUnit : public AdUnit {
public:
    static constexpr const char* FullTypeName = "Monetization::Runtime::Ads::BannerAdUnit";

    bool isLoading = false;
    bool hasBanner = false;
    bool _isBannerActive = false;
    Configurations::BannerInfo bannerInfo;

    AdFormat AdType() const override { return AdFormat::Banner; }
    virtual void LoadBanner() = 0;
    // Whether a banner has loaded; a unit without one starts loading and answers false.
    virtual bool HasBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerActive() = 0;
    // The height of the banner on the screen in pixels (0 while none shows).
    virtual float BannerHeightInPixels() = 0;
    void SetBannerPosition(const Configurations::BannerInfo& info) { bannerInfo = info; }
};

}  // namespace Monetization::Runtime::Ads
