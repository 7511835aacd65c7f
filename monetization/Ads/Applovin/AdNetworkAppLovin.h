#pragma once
// AdNetworkAppLovin: starts AppLovin MAX, unless the remote settings turn it off on devices with at
// most 2048 MB of memory (then it never reports ready and AdMob serves alone). With test advertising on,
// this device's advertising identifier is registered as the test device. When MAX has started, its
// outcome goes to AppMetrica directly as the "Monetization" event {"Applovin": {...}}. The rule is read
// once, here: a fetch that lands later neither starts nor stops MAX in this process.

#include <atomic>
#include <functional>
#include <memory>

#include "monetization/Ads/Abstraction/IAdNetworkService.h"
#include "monetization/Ads/Core/AdFormat.h"
#include "monetization/Ads/Core/BannerPosition.h"
#include "monetization/Bridge/IAppLovinMaxSdk.h"

namespace Monetization::Runtime::Ads {

class AdNetworkAppLovin final : public IAdNetworkService {
public:
    static constexpr int SmallDeviceMegabytes = 2048;

    void Initialize(const std::string& appID, std::function<void()> onInitialized) override;
    // Whether MAX's start-up reported a country.
    bool CountryFound() const { return countryFound_->load(); }
    // Whether MAX's initialisation was called in this process (the memory rule let it start). Only a
    // MAX that runs is told the consent answer; one that runs is always told, whatever the remote
    // settings say later. Main thread.
    static bool StartedInThisProcess() { return startedInThisProcess_; }
    // A new process: MAX has not started.
    static void ForgetStart() { startedInThisProcess_ = false; }

    // Hands a paid impression to analytics: source = the serving network, unit = the impression's.
    static void ReportRevenue(AdFormat format, const Bridge::MaxAdInfo& info, const std::string& placement);
    // Where MAX places a banner or MRec of this configured position: Bottom, Custom and anything else
    // go to the bottom centre (an MRec's custom point is passed separately).
    static Bridge::MaxAdViewPosition ViewPositionOf(BannerPosition position);

    std::function<void()> callback;

private:
    static inline bool startedInThisProcess_ = false;
    // Shared with the SDK's handler, which may run after this service is gone.
    std::shared_ptr<std::atomic<bool>> countryFound_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Monetization::Runtime::Ads
