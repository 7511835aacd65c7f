#pragma once
// AdNetworkAdmob: starts the AdMob SDK with the child-safety tags off and its events on its own
// threads, and builds the request of every AdMob load from the current consent.

#include <functional>
#include <memory>

#include "monetization/Ads/Abstraction/IAdNetworkService.h"
#include "monetization/Ads/Core/AdFormat.h"
#include "monetization/Bridge/IAdMobSdk.h"

namespace Monetization::Runtime::Ads {

class AdNetworkAdmob final : public IAdNetworkService {
public:
    void Initialize(const std::string& appID, std::function<void()> onInitialized) override;

    // A fresh request whose "npa" extra is "0" while personalised advertising is allowed, "1" otherwise.
    static Bridge::AdMobAdRequest CreateAdRequest();
    // Hands a paid impression to analytics: source "Admob_Native", revenue = micros / 1,000,000 in
    // single precision. A paid event without a value is ignored.
    static void ReportRevenue(AdFormat format, const std::optional<Bridge::AdMobAdValue>& value,
                              const std::string& adUnitId, const std::string& placement);

    std::function<void()> callback;

private:
    static void HandleInitCompleteAction(const Bridge::AdMobInitializationStatus& status,
                                         const std::function<void()>& onInitialized);
};

}  // namespace Monetization::Runtime::Ads
