#pragma once
// AdmobInterstitial: AdMob's interstitial. A load replaces the previous advertisement; a closed one is
// replaced at once. A readiness check that asks for a load starts one when none is stored or loading,
// so one failed load does not end AdMob interstitials for the process.

#include <memory>
#include <optional>

#include "monetization/Ads/Abstraction/IntersitialAdUnit.h"
#include "monetization/Bridge/IAdMobSdk.h"

namespace Monetization::Runtime::Ads {

class AdmobInterstitial final : public IntersitialAdUnit {
public:
    std::shared_ptr<Bridge::IAdMobFullScreenAd> interstitialAd;

    void Initialize(const std::string& id) override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placementName) override;
    bool HasInterstitial(bool doRequest) override;

private:
    void OnLoaded(std::shared_ptr<Bridge::IAdMobFullScreenAd> ad,
                  std::optional<Bridge::AdMobLoadAdError> error);
    void OnClosed();
    void OnPaid(std::optional<Bridge::AdMobAdValue> value);
    bool loading_ = false;
};

}  // namespace Monetization::Runtime::Ads
