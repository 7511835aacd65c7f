#pragma once
// MonetizationServices::Ads: banners, medium rectangles, interstitials, rewarded and app-open ads, all
// handed to the ads manager, which owns pacing, networks and consent. The facade keeps one value of its
// own: a second interstitial timer that the game reports in its analytics and nothing else reads.

#include <functional>
#include <string>

#include "monetization/Services/MonetizationServices.h"

namespace Monetization::Runtime {

class MonetizationServices::Ads {
public:
    static inline float InterstitialTimer1 = 0;

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    // The height in screen pixels of the banner on the screen now; 0 when none shows.
    static float BannerHeight();
    static void ShowMRec();
    static void HideMRec();
    static void DestroyMRec();
    static bool HasInterstitial();
    static void ShowInterstitial(const std::string& placementName);
    static void ExtendInterstitialTime();
    static bool HasRewarded();
    // The callback comes first here; the ads manager takes the placement first.
    static void ShowRewarded(std::function<void()> onRewarded, const std::string& placementName);
    static void ExtendAppOpenTime();
    // InterstitialTimer1 = game time + the remote NextInterstitialDelay; returns it. The ads manager's
    // own pacing is not touched.
    static float ExtendInterstitialTime1();
};

}  // namespace Monetization::Runtime
