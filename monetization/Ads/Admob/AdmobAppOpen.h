#pragma once
// AdmobAppOpen: AdMob's app-open advertisement. While one is on screen the banners are hidden; they
// come back when it closes and also when it fails to show, and a failed show starts the next load at
// once. With showAppOpenOnLoad set, the first advertisement loaded is shown ("on_first_load").

#include <memory>
#include <optional>

#include "monetization/Ads/Abstraction/AppOpenAdUnit.h"
#include "monetization/Bridge/IAdMobSdk.h"

namespace Monetization::Runtime::Ads {

class AdmobAppOpen final : public AppOpenAdUnit {
public:
    bool isLoadingAd = false;
    std::shared_ptr<Bridge::IAdMobFullScreenAd> appOpenAd;

    void Initialize(const std::string& id) override;
    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placementName) override;
    bool HasAppOpen(bool doRequest) override;

private:
    void OnLoaded(std::shared_ptr<Bridge::IAdMobFullScreenAd> ad,
                  std::optional<Bridge::AdMobLoadAdError> error);
    void OnOpened();
    void OnClosed();
    void OnFailedToShow(Bridge::AdMobAdError error);
    void OnPaid(std::optional<Bridge::AdMobAdValue> value);
    void Destroy();
};

}  // namespace Monetization::Runtime::Ads
