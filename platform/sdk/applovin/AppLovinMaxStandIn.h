#pragma once
// AppLovinMaxStandIn: AppLovin MAX, simulated. The profile's "max" member says whether and when the SDK
// starts (its success flag and country code), and per format what a load brings (an advertisement, no
// fill or an error, after a latency), how a show ends (displayed, or display failed), the revenue and
// serving network, the reward, the watch time and the refresh of banners and MRecs. Events are global
// per format and arrive on the stand-ins' worker thread (on the main thread while "invoke events on
// main thread" is on), never inside the call that caused them. Calls with an empty identifier, on a
// banner or MRec never created, or before the SDK has started are recorded, logged and do nothing
// else.
//
// Full-screen advertisements appear on the overlay surfaces with their countdown and close button;
// banners and MRecs are hidden until shown and refresh while shown with automatic refresh on. Without a
// connection every load fails with NetworkError (the fill script is not consumed), a refresh round
// brings nothing, and no impression is paid.

#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "monetization/Bridge/IAppLovinMaxSdk.h"
#include "platform/sdk/core/AdPresenter.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class AppLovinMaxStandIn final : public Monetization::Runtime::Bridge::IAppLovinMaxSdk {
public:
    using MaxAdFormat = Monetization::Runtime::Bridge::MaxAdFormat;
    using MaxAdViewPosition = Monetization::Runtime::Bridge::MaxAdViewPosition;
    static const char* FormatName(MaxAdFormat format);
    // The error a load (or a refresh) gets while the device has no connection.
    static constexpr const char* NetworkError = "No network connection";

    AppLovinMaxStandIn(StandInContext& context, AdPresenter& presenter)
        : context_(context), presenter_(presenter) {}

    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override;
    int SubscribeSdkInitialized(
        std::function<void(const Monetization::Runtime::Bridge::MaxSdkConfiguration&)> handler) override;
    void SetInvokeEventsOnMainThread(bool onMainThread) override;
    void SetVerboseLogging(bool verbose) override;
    void InitializeSdk() override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool hasUserConsent) override;

    int Subscribe(MaxAdFormat format, Monetization::Runtime::Bridge::MaxAdEvents events) override;
    void Unsubscribe(int id) override;

    void Load(MaxAdFormat format, const std::string& adUnitId) override;
    bool IsReady(MaxAdFormat format, const std::string& adUnitId) override;
    void Show(MaxAdFormat format, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;

    void CreateBanner(const std::string& adUnitId, MaxAdViewPosition position) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override;
    void StopBannerAutoRefresh(const std::string& adUnitId) override;
    void LoadBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    float GetBannerHeightInPixels(const std::string& adUnitId) override;

    void CreateMRec(const std::string& adUnitId, MaxAdViewPosition position) override;
    void CreateMRec(const std::string& adUnitId, float x, float y) override;
    void StartMRecAutoRefresh(const std::string& adUnitId) override;
    void StopMRecAutoRefresh(const std::string& adUnitId) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;
    void DestroyMRec(const std::string& adUnitId) override;

    // A click on the banner or MRec of this identifier, as the player's press on it gives.
    void InjectClick(MaxAdFormat format, const std::string& adUnitId);
    bool Initialized() const { return initialized_.load(); }
    bool ViewShown(MaxAdFormat format, const std::string& adUnitId);
    void Reset();

    CallLog calls{"AppLovin MAX"};

private:
    struct FullScreenUnit {
        bool loading = false;
        bool loaded = false;
        double loadedAt = 0;
    };
    struct ViewUnit {
        bool created = false;
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        bool autoRefresh = true;
        bool impressionPending = false;
        bool refreshing = false;
        MaxAdViewPosition position = MaxAdViewPosition::BottomCenter;
        bool atPoint = false;
        float x = 0;
        float y = 0;
        float width = 0;
        bool adaptive = false;
        int viewKey = 0;
        uint64_t generation = 0;
    };

    using Subscriber = std::pair<int, std::pair<MaxAdFormat, Monetization::Runtime::Bridge::MaxAdEvents>>;
    // Runs `raise` for every subscriber of the format, on the delivery thread after `latency`.
    void Raise(double latency, MaxAdFormat format,
               std::function<void(const Monetization::Runtime::Bridge::MaxAdEvents&)> raise);
    bool Accepts(const std::string& call, const std::string& adUnitId);
    const SimulationSettings::AdFormatSimulation& FormatSettings(MaxAdFormat format) const;
    Monetization::Runtime::Bridge::MaxAdInfo InfoFor(MaxAdFormat format, const std::string& adUnitId,
                                                     const std::string& placement) const;
    std::map<std::string, ViewUnit>& Views(MaxAdFormat format) {
        return format == MaxAdFormat::MRec ? mrecs_ : banners_;
    }
    // Lock held. Null (with a record) when the view was never created.
    ViewUnit* FindView(MaxAdFormat format, const std::string& adUnitId, const std::string& call);
    void CreateView(MaxAdFormat format, const std::string& adUnitId, ViewUnit placement);
    void LoadView(MaxAdFormat format, const std::string& adUnitId);
    // Sets one flag of a created view, with a record; false (with a record) when the call does nothing.
    bool SetViewFlag(MaxAdFormat format, const std::string& adUnitId, bool ViewUnit::*flag, bool value,
                     const char* verb);
    void SetViewVisible(MaxAdFormat format, const std::string& adUnitId, bool visible, const char* call);
    void SetViewRefresh(MaxAdFormat format, const std::string& adUnitId, bool on, const char* call);
    void ScheduleRefresh(MaxAdFormat format, const std::string& adUnitId, uint64_t generation,
                         double refreshSeconds, const Monetization::Runtime::Bridge::MaxAdInfo& info,
                         bool paid);
    // Main thread: puts the view on screen or takes it off as its state says, and pays a new impression.
    void Present(MaxAdFormat format, const std::string& adUnitId);

    StandInContext& context_;
    AdPresenter& presenter_;
    std::atomic<bool> initialized_{false};
    std::atomic<bool> eventsOnMain_{false};
    std::mutex mutex_;
    size_t loads_[5] = {};
    int nextId_ = 1;
    std::vector<
        std::pair<int, std::function<void(const Monetization::Runtime::Bridge::MaxSdkConfiguration&)>>>
        initHandlers_;
    std::vector<Subscriber> subscribers_;
    std::map<std::string, FullScreenUnit> fullScreen_[3];
    std::map<std::string, ViewUnit> banners_;
    std::map<std::string, ViewUnit> mrecs_;
};

}  // namespace Platform::Sdk
