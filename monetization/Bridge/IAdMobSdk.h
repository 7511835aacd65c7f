#pragma once
// IAdMobSdk: Google Mobile Ads (AdMob). Configuration, initialisation, banner views and the app-state
// notifier are called on the main thread. Once the layer has turned main-thread delivery off, every
// load result and ad event arrives on an SDK thread, never inside the call that caused it; the
// app-state handler is delivered on the main thread.
//
// Full-screen advertisements (interstitial, rewarded, app-open) are objects handed to the load
// callback: the caller keeps them, asks CanShowAd, shows them and destroys them. A banner view is
// created at a position, loads itself on LoadAd and is visible once loaded.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/Application.h"

namespace Monetization::Runtime::Bridge {

struct AdMobRequestConfiguration {
    bool tagForUnderAgeOfConsent = false;
    bool tagForChildDirectedTreatment = false;
};

// A fresh request per load; the extras carry {"npa": "0" or "1"}.
struct AdMobAdRequest {
    std::map<std::string, std::string> extras;
};

struct AdMobInitializationStatus {
    // Adapter name -> ready; the layer does not inspect it.
    std::map<std::string, bool> adapters;
};

struct AdMobLoadAdError {
    std::string message;
};

struct AdMobAdError {
    std::string message;
};

struct AdMobAdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdMobReward {
    std::string type;
    double amount = 0;
};

enum class AdMobAdSizeKind : uint8_t { Standard320x50, AnchoredAdaptiveFullWidth };
enum class AdMobAdPosition : uint8_t { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };

// Events of a full-screen advertisement; any of them may be empty.
struct AdMobFullScreenEvents {
    // Without a value when the SDK could not price the impression.
    std::function<void(std::optional<AdMobAdValue>)> paid = {};
    std::function<void()> opened = {};
    std::function<void()> closed = {};
    std::function<void(const AdMobAdError&)> failedToShow = {};
};

class IAdMobFullScreenAd {
public:
    virtual ~IAdMobFullScreenAd() = default;
    // Main thread; replaces the previous handlers.
    virtual void SetEvents(AdMobFullScreenEvents events) = 0;
    // False once shown, destroyed or expired.
    virtual bool CanShowAd() const = 0;
    // Interstitial and app-open advertisements.
    virtual void Show() = 0;
    // Rewarded advertisements: onEarnedReward runs on an SDK thread when the player has watched enough.
    virtual void Show(std::function<void(const AdMobReward&)> onEarnedReward) = 0;
    virtual void Destroy() = 0;
};

struct AdMobBannerEvents {
    // Again after every automatic refresh of the view.
    std::function<void()> loaded = {};
    std::function<void(const AdMobLoadAdError&)> loadFailed = {};
    std::function<void()> clicked = {};
    std::function<void(std::optional<AdMobAdValue>)> paid = {};
};

class IAdMobBannerView {
public:
    virtual ~IAdMobBannerView() = default;
    virtual void SetEvents(AdMobBannerEvents events) = 0;
    virtual void LoadAd(const AdMobAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // The view's height on the screen in pixels; 0 while it is not on the screen.
    virtual float GetHeightInPixels() = 0;
};

class IAdMobSdk {
public:
    using FullScreenLoaded =
        std::function<void(std::shared_ptr<IAdMobFullScreenAd>, std::optional<AdMobLoadAdError>)>;
    using AppStateHandler = std::function<void(Engine::AppState)>;

    virtual ~IAdMobSdk() = default;
    virtual void SetRequestConfiguration(const AdMobRequestConfiguration& configuration) = 0;
    // iOS only; no effect on Android.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // The completion runs once, on an SDK thread.
    virtual void Initialize(std::function<void(const AdMobInitializationStatus&)> onComplete) = 0;
    // The callback receives the advertisement or an error (never both).
    virtual void LoadInterstitial(const std::string& adUnitId, const AdMobAdRequest& request,
                                  FullScreenLoaded onLoaded) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdMobAdRequest& request,
                              FullScreenLoaded onLoaded) = 0;
    virtual void LoadAppOpen(const std::string& adUnitId, const AdMobAdRequest& request,
                             FullScreenLoaded onLoaded) = 0;
    // Null when the identifier is empty.
    virtual std::shared_ptr<IAdMobBannerView> CreateBannerView(const std::string& adUnitId,
                                                               AdMobAdSizeKind size,
                                                               AdMobAdPosition position) = 0;
    // Foreground / background of the application; returns an id for UnsubscribeAppState.
    virtual int SubscribeAppState(AppStateHandler handler) = 0;
    virtual void UnsubscribeAppState(int id) = 0;
};

}  // namespace Monetization::Runtime::Bridge
