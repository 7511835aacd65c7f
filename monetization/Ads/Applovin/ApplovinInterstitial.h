#pragma once
// ApplovinInterstitial: MAX's interstitial. A failed load is retried after 2, 4, 8, 16, 32 and then 64
// seconds of unscaled time for every further failure; a load that succeeds starts the sequence again.
// At most one load is in flight or waiting for its retry: a request that finds no ad while one is
// outstanding waits for it instead of starting a load (and a retry chain) of its own.

#include "monetization/Ads/Abstraction/IntersitialAdUnit.h"
#include "monetization/Bridge/IAppLovinMaxSdk.h"

namespace Monetization::Runtime::Ads {

class ApplovinInterstitial final : public IntersitialAdUnit {
public:
    bool requestAdOnFail = true;
    int retryAttempt = 0;

    // The wait before retry number `attempt` (1 for the first): 2 to the power of min(6, attempt).
    static float RetryDelay(int attempt);

    void Initialize(const std::string& id) override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placementName) override;
    bool HasInterstitial(bool doRequest) override;

private:
    void OnLoaded(std::string adUnit, Bridge::MaxAdInfo info);
    void OnLoadFailed(std::string adUnit, Bridge::MaxErrorInfo error);
    void OnHidden(std::string adUnit, Bridge::MaxAdInfo info);
    void OnRevenuePaid(std::string adUnit, Bridge::MaxAdInfo info);

    // A load asked of MAX has not answered yet.
    bool loading_ = false;
    // A failed load's retry is scheduled.
    bool retryPending_ = false;
};

}  // namespace Monetization::Runtime::Ads
