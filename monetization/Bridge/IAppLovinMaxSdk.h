#pragma once
// IAppLovinMaxSdk: AppLovin MAX. Calls are made on the main thread. Events are global per format: a
// subscriber of a format hears every unit of that format, each event carrying the unit's identifier.
// Once the layer has turned main-thread delivery off they all arrive on SDK threads, never inside the
// call that caused them. Calls with an empty or unknown identifier, or before initialisation, are
// logged by the SDK and do nothing.

#include <functional>
#include <string>
#include <vector>

namespace Monetization::Runtime::Bridge {

struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

struct MaxErrorInfo {
    std::string message;
};

struct MaxReward {
    std::string label;
    int amount = 0;
};

enum class MaxAdFormat : uint8_t { Interstitial, Rewarded, AppOpen, Banner, MRec };

enum class MaxAdViewPosition : uint8_t {
    TopCenter,
    TopLeft,
    TopRight,
    BottomCenter,
    BottomLeft,
    BottomRight,
    Centered
};

// The events of one format; any of them may be empty. Banners and MRecs raise loaded again after
// every automatic refresh.
struct MaxAdEvents {
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> loaded = {};
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&)> loadFailed = {};
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> displayed = {};
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&, const MaxAdInfo&)> displayFailed =
        {};
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> hidden = {};
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> clicked = {};
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> revenuePaid = {};
    std::function<void(const std::string& adUnitId, const MaxReward&, const MaxAdInfo&)> receivedReward = {};
};

class IAppLovinMaxSdk {
public:
    virtual ~IAppLovinMaxSdk() = default;

    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
    // Returns an id for Unsubscribe. The handler runs once, on an SDK thread, when the SDK has started.
    virtual int SubscribeSdkInitialized(std::function<void(const MaxSdkConfiguration&)> handler) = 0;
    virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;

    // Returns an id for Unsubscribe.
    virtual int Subscribe(MaxAdFormat format, MaxAdEvents events) = 0;
    virtual void Unsubscribe(int id) = 0;

    // Interstitial, rewarded and app-open advertisements: load, ready test, show with a placement.
    virtual void Load(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void Show(MaxAdFormat format, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;

    // Banners: a created banner starts loading by itself.
    virtual void CreateBanner(const std::string& adUnitId, MaxAdViewPosition position) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // The banner's height on the screen in pixels; 0 while it is not on the screen.
    virtual float GetBannerHeightInPixels(const std::string& adUnitId) = 0;

    // Medium rectangles, at a position or at screen coordinates (density-independent points from the
    // top-left corner); a created one starts loading by itself.
    virtual void CreateMRec(const std::string& adUnitId, MaxAdViewPosition position) = 0;
    virtual void CreateMRec(const std::string& adUnitId, float x, float y) = 0;
    virtual void StartMRecAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopMRecAutoRefresh(const std::string& adUnitId) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void DestroyMRec(const std::string& adUnitId) = 0;
};

}  // namespace Monetization::Runtime::Bridge
