/*
 * Forwards the game's ad calls to AdsManager, keeping no ad state and making no checks of its own.
 * The exception is ExtendInterstitialTime1, which computes and stores a timer in the facade
 * itself.
 */
#include "monetization/Services/Ads.h"

#include "engine/time/Time.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"

namespace Monetization::Runtime {

using Runtime::Ads::AdsManager;

void MonetizationServices::Ads::ShowBanner() {
    AdsManager::ShowBanner();
}
void MonetizationServices::Ads::HideBanner() {
    AdsManager::HideBanner();
}
void MonetizationServices::Ads::DestroyBanner() {
    AdsManager::DestroyBanner();
}
float MonetizationServices::Ads::BannerHeight() {
    return AdsManager::BannerHeightInPixels();
}
void MonetizationServices::Ads::ShowMRec() {
    AdsManager::ShowMRec();
}
void MonetizationServices::Ads::HideMRec() {
    AdsManager::HideMRec();
}
void MonetizationServices::Ads::DestroyMRec() {
    AdsManager::DestroyMRec();
}
bool MonetizationServices::Ads::HasInterstitial() {
    return AdsManager::HasInterstitial();
}

void MonetizationServices::Ads::ShowInterstitial(const std::string& placementName) {
    AdsManager::ShowInterstitial(placementName);
}

void MonetizationServices::Ads::ExtendInterstitialTime() {
    AdsManager::ExtendInterstitialTime();
}
bool MonetizationServices::Ads::HasRewarded() {
    return AdsManager::HasRewardedAd();
}

void MonetizationServices::Ads::ShowRewarded(std::function<void()> onRewarded,
                                             const std::string& placementName) {
    // The callback was taken by value, so it is moved on rather than copied; this function does
    // not use it afterwards.
    AdsManager::ShowRewarded(placementName, std::move(onRewarded));
}

void MonetizationServices::Ads::ExtendAppOpenTime() {
    AdsManager::ExtendAppOpenTime();
}

float MonetizationServices::Ads::ExtendInterstitialTime1() {
    // Each call replaces the timer instead of adding to it. With a delay of 30, a call at time 100
    // gives 130 and another at 110 gives 140, not 160. The delay is read at each call, so a
    // changed remote value applies from the next one.
    InterstitialTimer1 =
        Engine::Time::TimeSinceStart() +
        static_cast<float>(RemoteConfig::RemoteConfigManager::Configuration().NextInterstitialDelay);
    return InterstitialTimer1;
}

}  // namespace Monetization::Runtime
