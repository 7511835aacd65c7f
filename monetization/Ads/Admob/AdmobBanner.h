#pragma once
// AdmobBanner: AdMob's banner view, created at the configured size and position on the first request.
// A loaded banner shows itself, so one the game does not want is hidden at once; a failed load is
// retried by the next request.

#include <memory>

#include "monetization/Ads/Abstraction/BannerAdUnit.h"
#include "monetization/Bridge/IAdMobSdk.h"

namespace Monetization::Runtime::Ads {

class AdmobBanner final : public BannerAdUnit {
public:
    std::shared_ptr<Bridge::IAdMobBannerView> bannerView;

    void Initialize(const std::string& id) override;
    void LoadBanner() override;
    bool HasBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsBannerActive() override { return _isBannerActive; }
    float BannerHeightInPixels() override;

private:
    void OnLoaded();
    void OnLoadFailed(Bridge::AdMobLoadAdError error);
    void OnClicked();
    void OnPaid(std::optional<Bridge::AdMobAdValue> value);
};

}  // namespace Monetization::Runtime::Ads
