#pragma once
// AdMobBannerViewStandIn: one AdMob banner view. LoadAd brings a banner (or an error) after the
// profile's latency; a loaded view shows itself and refreshes on the profile's interval while shown,
// raising loaded again each time. Every impression (a load or refresh seen on screen) is paid.

#include <memory>
#include <mutex>

#include "monetization/Bridge/IAdMobSdk.h"
#include "platform/sdk/admob/AdMobStandIn.h"

namespace Platform::Sdk {

class AdMobBannerViewStandIn final : public Monetization::Runtime::Bridge::IAdMobBannerView,
                                     public std::enable_shared_from_this<AdMobBannerViewStandIn> {
public:
    AdMobBannerViewStandIn(AdMobStandIn& sdk, std::string adUnitId,
                           Monetization::Runtime::Bridge::AdMobAdSizeKind size,
                           Monetization::Runtime::Bridge::AdMobAdPosition position);

    void SetEvents(Monetization::Runtime::Bridge::AdMobBannerEvents events) override;
    void LoadAd(const Monetization::Runtime::Bridge::AdMobAdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    float GetHeightInPixels() override;

    bool Visible() const;

private:
    Monetization::Runtime::Bridge::AdMobBannerEvents Events() const;
    // Main thread: puts the view on screen or takes it off as its state says.
    void Present();
    void RaisePaidIfSeen();
    void ScheduleRefresh(uint64_t generation);

    AdMobStandIn& sdk_;
    const std::string adUnitId_;
    const Monetization::Runtime::Bridge::AdMobAdSizeKind size_;
    const Monetization::Runtime::Bridge::AdMobAdPosition position_;
    const int viewKey_;
    mutable std::mutex mutex_;
    Monetization::Runtime::Bridge::AdMobBannerEvents events_;
    // Read when the view is made: what its loads and refreshes bring.
    const SimulationSettings::AdFormatSimulation format_;
    uint64_t generation_ = 0;
    bool loaded_ = false;
    bool visible_ = false;
    bool impressionPending_ = false;
    bool destroyed_ = false;
};

}  // namespace Platform::Sdk
