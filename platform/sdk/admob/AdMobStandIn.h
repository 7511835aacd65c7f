#pragma once
// AdMobStandIn: Google Mobile Ads, simulated. The profile's "admob" member says whether and when the
// SDK starts, and per format what a load brings (an advertisement, no fill or an error, after a
// latency), how a show ends (opened, or failed to show), the paid value, the reward, the watch time and
// the banners' refresh. Load results and advertisement events arrive on the stand-ins' worker thread
// (on the main thread while "raise ad events on main thread" is on), never inside the call that caused
// them; the application-state notifier answers on the main thread. Calls with an empty identifier or
// before the SDK has started are recorded, logged and do nothing else.
//
// Advertisements appear on the overlay surfaces (AdPresenter): full-screen ones with their countdown
// and close button, banners at their position with a button that clicks them. Without a connection
// every load fails with NetworkError (the fill script is not consumed), a banner's refresh round
// brings nothing, and no impression is paid.

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "monetization/Bridge/IAdMobSdk.h"
#include "platform/sdk/core/AdPresenter.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class AdMobStandIn final : public Monetization::Runtime::Bridge::IAdMobSdk {
public:
    enum class FullScreenKind : uint8_t { Interstitial, Rewarded, AppOpen };
    static const char* KindName(FullScreenKind kind);
    // The error a load (or a banner's refresh) gets while the device has no connection.
    static constexpr const char* NetworkError = "Network error.";

    AdMobStandIn(StandInContext& context, AdPresenter& presenter)
        : context_(context), presenter_(presenter) {}

    void SetRequestConfiguration(const Monetization::Runtime::Bridge::AdMobRequestConfiguration& c) override;
    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void Initialize(std::function<void(const Monetization::Runtime::Bridge::AdMobInitializationStatus&)>
                        onComplete) override;
    void LoadInterstitial(const std::string& adUnitId,
                          const Monetization::Runtime::Bridge::AdMobAdRequest& request,
                          FullScreenLoaded onLoaded) override;
    void LoadRewarded(const std::string& adUnitId,
                      const Monetization::Runtime::Bridge::AdMobAdRequest& request,
                      FullScreenLoaded onLoaded) override;
    void LoadAppOpen(const std::string& adUnitId,
                     const Monetization::Runtime::Bridge::AdMobAdRequest& request,
                     FullScreenLoaded onLoaded) override;
    std::shared_ptr<Monetization::Runtime::Bridge::IAdMobBannerView> CreateBannerView(
        const std::string& adUnitId, Monetization::Runtime::Bridge::AdMobAdSizeKind size,
        Monetization::Runtime::Bridge::AdMobAdPosition position) override;
    int SubscribeAppState(AppStateHandler handler) override;
    void UnsubscribeAppState(int id) override;

    // The notifier's answer to the application changing state, as when the player leaves and returns.
    void InjectAppState(Engine::AppState state);
    bool Initialized() const { return initialized_.load(); }
    void Reset();

    // What the advertisement objects share with the SDK.
    void Deliver(double latencySeconds, std::function<void()> event);
    StandInContext& Context() { return context_; }
    AdPresenter& Presenter() { return presenter_; }
    // Which entry of the format's fill script the next load uses.
    size_t NextLoad(size_t formatIndex);

    CallLog calls{"AdMob"};

private:
    void LoadFullScreen(FullScreenKind kind, const std::string& adUnitId,
                        const Monetization::Runtime::Bridge::AdMobAdRequest& request,
                        FullScreenLoaded onLoaded);
    // False (with a record) when the call must do nothing: an empty identifier or no SDK yet.
    bool Accepts(const std::string& call, const std::string& adUnitId);

    StandInContext& context_;
    AdPresenter& presenter_;
    std::atomic<bool> initialized_{false};
    std::atomic<bool> eventsOnMain_{false};
    std::mutex mutex_;
    size_t loads_[5] = {};
    std::vector<std::pair<int, AppStateHandler>> appStateHandlers_;
    int nextAppStateHandler_ = 1;
    bool watchingEngineState_ = false;
};

}  // namespace Platform::Sdk
