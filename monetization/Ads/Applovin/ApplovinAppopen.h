#pragma once
// ApplovinAppopen: MAX's app-open advertisement. While one is on screen the banners are hidden; they
// come back when it is hidden and also when it fails to display, and the next one loads at once. With
// showAppOpenOnLoad set, the first advertisement loaded is shown ("on_first_load").

#include "monetization/Ads/Abstraction/AppOpenAdUnit.h"
#include "monetization/Bridge/IAppLovinMaxSdk.h"

namespace Monetization::Runtime::Ads {

class ApplovinAppopen final : public AppOpenAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placementName) override;
    bool HasAppOpen(bool doRequest) override;

private:
    void OnLoaded(std::string adUnit, Bridge::MaxAdInfo info);
    void OnDisplayed(std::string adUnit, Bridge::MaxAdInfo info);
    void OnDisplayFailed(std::string adUnit, Bridge::MaxErrorInfo error, Bridge::MaxAdInfo info);
    void OnHidden(std::string adUnit, Bridge::MaxAdInfo info);
    void OnRevenuePaid(std::string adUnit, Bridge::MaxAdInfo info);
};

}  // namespace Monetization::Runtime::Ads
