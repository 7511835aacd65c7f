/*
 * Chooses which ad network serves each request and limits how often full-screen ads appear.
 * Initialize builds the network list, and each show request walks it in order and takes the first
 * initialized network whose unit has an ad ready. Until that list is filled, the requests find no
 * unit to use. Interstitial and rewarded shows push back both the interstitial and the app-open
 * timer, so full-screen ads keep their distance from each other. BannerStatus and MRecStatus
 * record what the game wants, even while no ad is available to satisfy it.
 */
#include "monetization/Ads/Core/AdsManager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/time/Time.h"
#include "monetization/Ads/Abstraction/AppOpenAdUnit.h"
#include "monetization/Ads/Abstraction/BannerAdUnit.h"
#include "monetization/Ads/Abstraction/IntersitialAdUnit.h"
#include "monetization/Ads/Abstraction/MRecAdUnit.h"
#include "monetization/Ads/Abstraction/RewardedAdUnit.h"
#include "monetization/Ads/Admob/AdNetworkAdmob.h"
#include "monetization/Ads/Admob/AdmobAppOpen.h"
#include "monetization/Ads/Admob/AdmobBanner.h"
#include "monetization/Ads/Admob/AdmobInterstitial.h"
#include "monetization/Ads/Admob/AdmobRewarded.h"
#include "monetization/Ads/Applovin/AdNetworkAppLovin.h"
#include "monetization/Ads/Applovin/ApplovinAppopen.h"
#include "monetization/Ads/Applovin/ApplovinBanner.h"
#include "monetization/Ads/Applovin/ApplovinInterstitial.h"
#include "monetization/Ads/Applovin/ApplovinMRec.h"
#include "monetization/Ads/Applovin/ApplovinRewarded.h"
#include "monetization/Ads/Core/AvoidAppOpen.h"
#include "monetization/Analytics/AnalyticsManager.h"
#include "monetization/Internet/InternetPanelManager.h"
#include "monetization/Logger/Message.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "monetization/Utilities/MobileToast.h"
#include "monetization/Utilities/MonetizationConstants.h"
#include "monetization/Utilities/MonetizationPreferences.h"

namespace Monetization::Runtime::Ads {

using Logger::Message;
using Logger::Tag;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Both ad timers hold moments on this clock, not remaining durations, so they are compared with it
// and never counted down.
float AdsManager::GameTime() {
    return Engine::Time::TimeSinceStart();
}

void AdsManager::Reset() {
    TestAds = false;
    BannerStatus = MRecStatus = false;
    BannerWasActive = MRecWasActive = false;
    adNetworks.clear();
    flag = false;
    InterstitialTimer = 0;
    // With the timer at 10, app-open requests are refused until the clock has passed 10 seconds.
    AppOpenTimer = 10;
    NextAppOpenDelay = 10;
    AvoidAppOpen::flag = true;
    AdNetworkAppLovin::ForgetStart();
}

// Order matters here: units are built, then given their positions and app-open setting, and only
// then initialized, because initializing may create views or start loads that depend on those
// settings.
void AdsManager::Initialize(const Configurations::AdUnitsConfiguration& adUnits) {
    Message::Log(Tag::SDK, "Initializing Ads");
    flag = false;
    TestAds = adUnits.TestAds;
    auto applovin = std::make_shared<AdNetworkController>(
        std::vector<std::shared_ptr<AdUnit>>{
            std::make_shared<ApplovinInterstitial>(), std::make_shared<ApplovinRewarded>(),
            std::make_shared<ApplovinAppopen>(), std::make_shared<ApplovinBanner>(),
            std::make_shared<ApplovinMRec>()},
        std::make_unique<AdNetworkAppLovin>(), adUnits.Applovin);
    // TestAds replaces only the Admob identifiers; the AppLovin controller gets its configured
    // ones either way.
    auto admob = std::make_shared<AdNetworkController>(
        std::vector<std::shared_ptr<AdUnit>>{
            std::make_shared<AdmobInterstitial>(), std::make_shared<AdmobRewarded>(),
            std::make_shared<AdmobAppOpen>(), std::make_shared<AdmobBanner>()},
        std::make_unique<AdNetworkAdmob>(),
        TestAds ? Utilities::MonetizationConstants::GetAdmobTestAds() : adUnits.Admob);
    // The order of this list is the order of preference: AppLovin is asked first and Admob serves
    // when AppLovin has nothing.
    adNetworks = {applovin, admob};
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks)
        for (const std::shared_ptr<AdUnit>& unit : controller->adUnits) {
            if (auto* banner = dynamic_cast<BannerAdUnit*>(unit.get()))
                banner->SetBannerPosition(adUnits.BannerSettings);
            if (auto* mrec = dynamic_cast<MRecAdUnit*>(unit.get()))
                mrec->SetMRecPosition(adUnits.BannerSettings);
        }
    ShowAppOpenOnLoad(adUnits.ShowAppopenOnLoad);
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks)
        controller->Initialize();
    // Starts the first waiting period, so an interstitial cannot appear right after start.
    // Initialized at second 5 with a delay of 30, the timer becomes 35.
    ExtendInterstitialTime();
}

// Works in two passes: find the first network with a banner, then hide the others before showing
// it, so that two networks' banners do not overlap. The wish is recorded first and stays set when
// no banner is found.
void AdsManager::ShowBanner() {
    BannerStatus = true;
    Message::Log(Tag::SDK, fmt::format("BannerStatus = {}", TrueFalse(BannerStatus)));
    AdNetworkController* chosen = nullptr;
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        BannerAdUnit* banner = nullptr;
        // The tests run left to right, so HasBanner is asked only of an initialized network that
        // owns a banner unit. The break leaves the networks after the chosen one unasked.
        if (controller->IsInitialized() && controller->TryGetAdType(banner) && banner->HasBanner()) {
            chosen = controller.get();
            break;
        }
    }
    if (!chosen) return;
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        BannerAdUnit* banner = nullptr;
        if (controller.get() != chosen && controller->TryGetAdType(banner)) banner->HideBanner();
    }
    chosen->GetAdType<BannerAdUnit>()->ShowBanner();
}

// Takes the tallest banner among the initialized networks, not the sum, and gives 0 when there is
// none.
float AdsManager::BannerHeightInPixels() {
    float height = 0;
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        BannerAdUnit* banner = nullptr;
        if (controller->IsInitialized() && controller->TryGetAdType(banner))
            height = std::max(height, banner->BannerHeightInPixels());
    }
    return height;
}

void AdsManager::HideBanner() {
    // Cleared before the units are touched, so code that reads the status meanwhile already sees
    // that no banner is wanted.
    BannerStatus = false;
    Message::LogWarning(Tag::SDK, "HideBanner, Status = false");
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        BannerAdUnit* banner = nullptr;
        if (controller->IsInitialized() && controller->TryGetAdType(banner) && banner->IsBannerActive())
            banner->HideBanner();
    }
}

void AdsManager::DestroyBanner() {
    BannerStatus = false;
    Message::LogWarning(Tag::SDK, "DestroyBanner, Status = false");
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        BannerAdUnit* banner = nullptr;
        if (controller->IsInitialized() && controller->TryGetAdType(banner) && banner->IsBannerActive())
            banner->DestroyBanner();
    }
}

// The first request may find nothing loaded, since HasMRec can answer false while it creates the
// view. MRecStatus is already true by then, so the AppLovin unit shows itself once its load
// arrives.
void AdsManager::ShowMRec() {
    MRecStatus = true;
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        MRecAdUnit* mrec = nullptr;
        if (controller->IsInitialized() && controller->TryGetAdType(mrec) && mrec->HasMRec()) {
            mrec->ShowMRec();
            return;
        }
    }
}

void AdsManager::HideMRec() {
    MRecStatus = false;
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        MRecAdUnit* mrec = nullptr;
        // There is no check for an active view as there is for banners; the AppLovin unit ignores
        // the call when nothing was created.
        if (controller->IsInitialized() && controller->TryGetAdType(mrec)) mrec->HideMRec();
    }
}

void AdsManager::DestroyMRec() {
    MRecStatus = false;
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        MRecAdUnit* mrec = nullptr;
        if (controller->IsInitialized() && controller->TryGetAdType(mrec)) mrec->DestroyMRec();
    }
}

void AdsManager::HideAllBanners() {
    // Both wishes are saved before hiding, because HideBanner and HideMRec reset the status flags.
    // A second call before a resume would save false and lose them, so pair each call with
    // ResumeAllBanners.
    BannerWasActive = BannerStatus;
    MRecWasActive = MRecStatus;
    if (BannerWasActive) HideBanner();
    if (MRecWasActive) HideMRec();
}

// Shows again only what was wanted when HideAllBanners ran. The saved flags are not cleared here;
// they last until the next HideAllBanners or Reset.
void AdsManager::ResumeAllBanners() {
    if (BannerWasActive) ShowBanner();
    if (MRecWasActive) ShowMRec();
}

bool AdsManager::ReadyForNextInterstitial() {
    const float now = GameTime();
    // The clamped value serves the log only. With the timer at 35 and the clock at 20 it reads
    // 15.00; once the timer has passed it reads 0.00 instead of a negative number.
    const float remaining = std::clamp(InterstitialTimer - now, 0.0f, 1000.0f);
    // The comparison is strict: at exactly 35 with a timer of 35 the answer is still no.
    const bool ready = now > InterstitialTimer;
    Message::Log(Tag::SDK, fmt::format("ReadyForNextInterstitial : {}, TimeLeft : {:.2f}", TrueFalse(ready),
                                       remaining));
    return ready;
}

bool AdsManager::HasInterstitial() {
    if (!ReadyForNextInterstitial()) return false;
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        IntersitialAdUnit* unit = nullptr;
        // Passing false keeps this a pure question: a network without an ad is not made to load
        // one.
        if (controller->IsInitialized() && controller->TryGetAdType(unit) && unit->HasInterstitial(false))
            return true;
    }
    return false;
}

void AdsManager::ShowInterstitial(const std::string& placementName) {
    if (!ReadyForNextInterstitial()) return;
    for (size_t i = 0; i < adNetworks.size(); ++i) {
        IntersitialAdUnit* unit = nullptr;
        // Passing true lets a network without an ad start loading for a later request, while the
        // loop goes on to the next network.
        if (!adNetworks[i]->IsInitialized() || !adNetworks[i]->TryGetAdType(unit) ||
            !unit->HasInterstitial(true))
            continue;
        // Sends the index of the network that served the first interstitial, once until Initialize
        // or Reset clears the flag. Index 0 is AppLovin and 1 is Admob, so reordering the list
        // changes what the number means.
        if (!flag) {
            flag = true;
            Analytics::AnalyticsManager::SendEvent(
                "Extras",
                Analytics::AnalyticsParameters{{"FirstInterstitialNetworkIndex", std::to_string(i)}});
        }
        ExtendInterstitialTime();
        ExtendAppOpenTime();
        unit->ShowInterstitial(placementName);
        return;
    }
}

// The delay is read from the remote configuration on every call, so a changed value applies from
// the next extension and leaves the running wait as it is.
void AdsManager::ExtendInterstitialTime() {
    InterstitialTimer =
        GameTime() +
        static_cast<float>(RemoteConfig::RemoteConfigManager::Configuration().NextInterstitialDelay);
}

// Neither timer is consulted, so a rewarded ad can be offered while interstitials are still held
// back.
bool AdsManager::HasRewardedAd() {
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        RewardedAdUnit* unit = nullptr;
        if (controller->IsInitialized() && controller->TryGetAdType(unit) && unit->HasRewarded(false))
            return true;
    }
    return false;
}

void AdsManager::ShowRewarded(const std::string& placementName, std::function<void()> UserReward) {
    if (!Internet::InternetPanelManager::InternetAvailable()) {
        Utilities::MobileToast::Show("Sorry, No Internet Connection!", true);
        return;
    }
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        RewardedAdUnit* unit = nullptr;
        if (!controller->IsInitialized() || !controller->TryGetAdType(unit) || !unit->HasRewarded(true))
            continue;
        ExtendInterstitialTime();
        ExtendAppOpenTime();
        // The callback is moved inside a loop, which is sound only because the return follows: it
        // is handed over at most once. If no network has an ad, it is never called and the player
        // sees the toast below.
        unit->ShowRewarded(placementName, std::move(UserReward));
        return;
    }
    Utilities::MobileToast::Show("Video Ad not Available!", false);
}

void AdsManager::ShowAppOpen() {
    const float now = GameTime();
    const float remaining = std::clamp(AppOpenTimer - now, 0.0f, static_cast<float>(NextAppOpenDelay));
    const bool ready = now > AppOpenTimer;
    Message::Log(Tag::SDK, fmt::format("AppOpen Left: {:.2f}s, isReady: {}", remaining, TrueFalse(ready)));
    if (!ready) return;
    // The timer is extended before an ad is looked for, so an attempt that finds none also uses up
    // the wait. Called at second 12 with a timer of 10, it moves the timer to 22 at the default
    // delay.
    ExtendAppOpenTime();
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks) {
        AppOpenAdUnit* unit = nullptr;
        if (controller->IsInitialized() && controller->TryGetAdType(unit) && unit->HasAppOpen(true)) {
            unit->ShowAppOpen("on_app_pause");
            return;
        }
    }
}

void AdsManager::ShowAppOpenOnLoad(bool value) {
    using Utilities::MonetizationPreferences;
    // In each of these three cases the units keep the setting they already had, whether value is
    // true or false.
    if (Utilities::MonetizationConstants::IsDevelopmentEnvironment) return;
    if (!MonetizationPreferences::HasUserConsent.Get()) return;
    if (MonetizationPreferences::SessionCount.Get() == 1) return;
    Message::Log(Tag::SDK, fmt::format("ShowAppOpenOnLoad : {}", TrueFalse(value)));
    // Units are found by type without asking whether their controller is initialized, since
    // Initialize calls this before the controllers start.
    for (const std::shared_ptr<AdNetworkController>& controller : adNetworks)
        for (const std::shared_ptr<AdUnit>& unit : controller->adUnits)
            if (auto* appOpen = dynamic_cast<AppOpenAdUnit*>(unit.get())) appOpen->ShowAppopenOnLoad(value);
}

void AdsManager::ExtendAppOpenTime() {
    // Counts from the current moment and does not add to the old timer, so repeated calls do not
    // pile up: two calls at second 40 both give 50 with a delay of 10.
    AppOpenTimer = GameTime() + static_cast<float>(NextAppOpenDelay);
}

}  // namespace Monetization::Runtime::Ads
