#pragma once
// AdsManager: the one place that decides whether, and from which network, an advertisement is shown.
// It owns the two network controllers (AppLovin MAX first, AdMob second), keeps the game's wish for a
// banner and a medium rectangle, and paces interstitials and app-open advertisements with two timers
// on the game's scaled clock (they stand still while the time scale is 0). Rewarded advertisements
// are never paced.
//
// Every format follows one choice rule: walk the controllers in order, skip those not yet initialised
// and those without a unit of the format, and take the first unit that reports itself ready.
//
// Main thread only; the units queue their SDK callbacks to the main thread before they call in here.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/Ads/Abstraction/AdNetworkController.h"
#include "monetization/Configurations/AdUnitsConfiguration.h"

namespace Monetization::Runtime::Ads {

class AdsManager {
public:
    static inline bool TestAds = false;
    static inline bool BannerStatus = false;
    static inline bool MRecStatus = false;
    static inline bool BannerWasActive = false;
    static inline bool MRecWasActive = false;
    static inline std::vector<std::shared_ptr<AdNetworkController>> adNetworks;
    // The first-interstitial event has been sent in this process.
    static inline bool flag = false;
    static inline float InterstitialTimer = 0;
    static inline float AppOpenTimer = 10;
    static inline int NextAppOpenDelay = 10;

    static void Initialize(const Configurations::AdUnitsConfiguration& adUnits);

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowMRec();
    static void HideMRec();
    static void DestroyMRec();
    static void HideAllBanners();
    // The height in screen pixels of the banner the networks show now (0: none on the screen).
    static float BannerHeightInPixels();
    static void ResumeAllBanners();

    static bool ReadyForNextInterstitial();
    static bool HasInterstitial();
    static void ShowInterstitial(const std::string& placementName);
    static void ExtendInterstitialTime();

    static bool HasRewardedAd();
    static void ShowRewarded(const std::string& placementName, std::function<void()> UserReward);

    static void ShowAppOpen();
    static void ShowAppOpenOnLoad(bool value);
    static void ExtendAppOpenTime();

    // Forgets the networks, the wishes and the timers (a new process).
    static void Reset();

private:
    // The game's scaled time since the start, in seconds.
    static float GameTime();
};

}  // namespace Monetization::Runtime::Ads
