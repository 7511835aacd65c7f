#pragma once
// ApplovinBanner: MAX's banner, created at the configured position and size when the unit gets its
// identifier, with automatic refresh. A failed load while the game wants a banner lets another
// network's banner take over at once, but this unit loads again only after the interstitial's back-off
// (2, 4, 8, ... 64 s of unscaled time), so a run of no-fills is not a run of requests. Without an
// identifier the unit calls nothing of the SDK.

#include "monetization/Ads/Abstraction/BannerAdUnit.h"
#include "monetization/Bridge/IAppLovinMaxSdk.h"

namespace Monetization::Runtime::Ads {

class ApplovinBanner final : public BannerAdUnit {
public:
    enum class AutoRefresh : uint8_t { NotSet, Enabled, Disabled };

    bool isCreated = false;
    AutoRefresh refreshStatus = AutoRefresh::NotSet;
    int retryAttempt = 0;

    void Initialize(const std::string& id) override;
    void CreateBanner();
    void SetBannerAutoRefreshStatus(AutoRefresh value);
    void LoadBanner() override;
    bool HasBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsBannerActive() override { return _isBannerActive; }
    float BannerHeightInPixels() override;
    // A reload after a failure is waiting for its back-off.
    bool RetryPending() const { return retryPending_; }

private:
    void OnLoaded(std::string adUnit, Bridge::MaxAdInfo info);
    void OnLoadFailed(std::string adUnit, Bridge::MaxErrorInfo error);
    void OnRevenuePaid(std::string adUnit, Bridge::MaxAdInfo info);
    void OnClicked(std::string adUnit, Bridge::MaxAdInfo info);
    bool retryPending_ = false;
};

}  // namespace Monetization::Runtime::Ads
