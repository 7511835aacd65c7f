/*
 * Declares the object that a successful full-screen load hands out through the bridge interface.
 * It moves one way, from loaded to shown or destroyed, and its calls end in delivered events.
 */
#pragma once
// AdMobFullScreenAdStandIn: one loaded interstitial, rewarded or app-open advertisement of the AdMob
// stand-in. It can be shown once, before it expires; its events arrive through the SDK's delivery.

#include <memory>
#include <mutex>

#include "monetization/Bridge/IAdMobSdk.h"
#include "platform/sdk/admob/AdMobStandIn.h"

namespace Platform::Sdk {

// Must be owned by a shared_ptr, since showing it, or failing to, calls shared_from_this.
class AdMobFullScreenAdStandIn final : public Monetization::Runtime::Bridge::IAdMobFullScreenAd,
                                       public std::enable_shared_from_this<AdMobFullScreenAdStandIn> {
public:
    AdMobFullScreenAdStandIn(AdMobStandIn& sdk, AdMobStandIn::FullScreenKind kind, std::string adUnitId,
                             SimulationSettings::AdFormatSimulation format, double loadedAt);

    void SetEvents(Monetization::Runtime::Bridge::AdMobFullScreenEvents events) override;
    bool CanShowAd() const override;
    void Show() override;
    void Show(std::function<void(const Monetization::Runtime::Bridge::AdMobReward&)> onEarnedReward) override;
    void Destroy() override;

private:
    void Present(std::function<void(const Monetization::Runtime::Bridge::AdMobReward&)> onEarnedReward);
    Monetization::Runtime::Bridge::AdMobFullScreenEvents Events() const;
    void FailToShow(const std::string& message);

    AdMobStandIn& sdk_;
    const AdMobStandIn::FullScreenKind kind_;
    const std::string adUnitId_;
    const SimulationSettings::AdFormatSimulation format_;
    // When the load's delivery was due, on the context's clock; expiry counts from here.
    const double loadedAt_;
    // Guards events_, shown_ and destroyed_; mutable so that the const CanShowAd and Events can
    // lock it.
    mutable std::mutex mutex_;
    Monetization::Runtime::Bridge::AdMobFullScreenEvents events_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace Platform::Sdk
