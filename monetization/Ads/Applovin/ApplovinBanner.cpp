/*
 * Drives one MAX banner from creation through show, hide, automatic refresh and retry after
 * failure. Initialize subscribes and creates the banner, which also counts as its first load;
 * HasBanner asks for later ones. OnLoaded resets the retry count and shows or hides the banner by
 * AdsManager::BannerStatus, while OnLoadFailed stops the refresh, hides the banner and schedules a
 * delayed attempt. isLoading and retryPending_ block LoadBanner, so repeated requests neither
 * overlap a load nor cut the wait short.
 */
#include "monetization/Ads/Applovin/ApplovinBanner.h"

#include <fmt/format.h>

#include "monetization/Ads/Applovin/AdNetworkAppLovin.h"
#include "monetization/Ads/Applovin/ApplovinInterstitial.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"
#include "monetization/Utilities/DelayedActionManager.h"

namespace Monetization::Runtime::Ads {

using Logger::Message;
using Logger::Tag;

namespace {

const char* AutoRefreshName(ApplovinBanner::AutoRefresh value) {
    // The enumerator's value is the index, so this table must follow the order of AutoRefresh; a
    // new enumerator without a name here would read past the end.
    constexpr const char* names[] = {"NotSet", "Enabled", "Disabled"};
    return names[static_cast<int>(value)];
}

}  // namespace

void ApplovinBanner::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    Bridge::OutsideSdks::AppLovinMax().Subscribe(
        Bridge::MaxAdFormat::Banner, {.loaded = OnMainThread(&ApplovinBanner::OnLoaded),
                                      .loadFailed = OnMainThread(&ApplovinBanner::OnLoadFailed),
                                      .clicked = OnMainThread(&ApplovinBanner::OnClicked),
                                      .revenuePaid = OnMainThread(&ApplovinBanner::OnRevenuePaid)});
    CreateBanner();
}

void ApplovinBanner::CreateBanner() {
    Bridge::IAppLovinMaxSdk& sdk = Bridge::OutsideSdks::AppLovinMax();
    sdk.CreateBanner(adUnitId, AdNetworkAppLovin::ViewPositionOf(bannerInfo.BannerPosition));
    // The simple size gets a fixed width of 320; another size turns on MAX's adaptive banner
    // instead.
    if (bannerInfo.bannerSize == BannerSize::Simple_320x50)
        sdk.SetBannerWidth(adUnitId, 320);
    else
        sdk.SetBannerExtraParameter(adUnitId, "adaptive_banner", "true");
    SetBannerAutoRefreshStatus(AutoRefresh::Enabled);
    // The typed null pointers select the DescribeEnum overload for each enumeration, and the
    // enumerator's value then picks its name.
    Message::Log(Tag::Applovin, fmt::format("BANNER IS CREATED & LOADING, SIZE : {}, Position : {}",
                                            DescribeEnum(static_cast<const BannerSize*>(nullptr))
                                                .names[static_cast<size_t>(bannerInfo.bannerSize)],
                                            DescribeEnum(static_cast<const BannerPosition*>(nullptr))
                                                .names[static_cast<size_t>(bannerInfo.BannerPosition)]));
    // Creation counts as a load, so LoadBanner refuses requests until OnLoaded or OnLoadFailed
    // arrives.
    isLoading = true;
}

void ApplovinBanner::SetBannerAutoRefreshStatus(AutoRefresh value) {
    // Repeating the current status is a no-op: two OnLoaded calls in a row start the refresh at
    // most once. NotSet is exempt from this shortcut.
    if (refreshStatus != AutoRefresh::NotSet && refreshStatus == value) return;
    refreshStatus = value;
    Message::LogWarning(Tag::Applovin, std::string("BANNER REFRESH : ") + AutoRefreshName(value));
    if (IsAdUnitEmpty()) return;
    if (value == AutoRefresh::Enabled)
        Bridge::OutsideSdks::AppLovinMax().StartBannerAutoRefresh(adUnitId);
    else
        Bridge::OutsideSdks::AppLovinMax().StopBannerAutoRefresh(adUnitId);
}

bool ApplovinBanner::HasBanner() {
    // LoadBanner does not set hasBanner itself, so the call that starts a load normally answers
    // false and OnLoaded makes later ones true.
    if (!hasBanner) LoadBanner();
    return hasBanner;
}

void ApplovinBanner::LoadBanner() {
    if (isLoading) {
        Message::LogWarning(Tag::Applovin, "BANNER IS ALREADY LOADING");
        return;
    }
    // Without an identifier, or while a reload waits for its back-off, nothing is asked of MAX.
    if (IsAdUnitEmpty() || retryPending_) return;
    isLoading = true;
    Message::LogWarning(Tag::Applovin, "BANNER IS LOADING");
    Bridge::OutsideSdks::AppLovinMax().LoadBanner(adUnitId);
}

void ApplovinBanner::ShowBanner() {
    Message::Log(Tag::Applovin, "BANNER IS SHOWING");
    _isBannerActive = true;
    if (!IsAdUnitEmpty()) Bridge::OutsideSdks::AppLovinMax().ShowBanner(adUnitId);
}

void ApplovinBanner::HideBanner() {
    Message::Log(Tag::Applovin, "BANNER IS HIDDEN");
    _isBannerActive = false;
    if (!IsAdUnitEmpty()) Bridge::OutsideSdks::AppLovinMax().HideBanner(adUnitId);
}

float ApplovinBanner::BannerHeightInPixels() {
    if (!_isBannerActive || IsAdUnitEmpty()) return 0;
    return Bridge::OutsideSdks::AppLovinMax().GetBannerHeightInPixels(adUnitId);
}

void ApplovinBanner::DestroyBanner() {
    Message::Log(Tag::Applovin, "BANNER IS DESTROYED");
    // The banner is hidden but kept in MAX, and hasBanner is unchanged, so a loaded one can be
    // shown again without a new load.
    HideBanner();
}

void ApplovinBanner::OnLoaded(std::string, Bridge::MaxAdInfo) {
    isLoading = false;
    hasBanner = true;
    // After a success the next failure counts as attempt 1 again and gets the first back-off
    // delay.
    retryAttempt = 0;
    Message::Log(Tag::Applovin, "BANNER IS LOADED");
    SetBannerAutoRefreshStatus(AutoRefresh::Enabled);
    if (AdsManager::BannerStatus)
        AdsManager::ShowBanner();
    else
        HideBanner();
}

void ApplovinBanner::OnLoadFailed(std::string, Bridge::MaxErrorInfo error) {
    isLoading = false;
    hasBanner = false;
    _isBannerActive = false;
    // Automatic refresh stops so that the next attempt is left to the delayed action below;
    // OnLoaded turns it on again.
    SetBannerAutoRefreshStatus(AutoRefresh::Disabled);
    HideBanner();
    Message::LogError(Tag::Applovin, "BANNER FAILED TO LOAD : " + error.message);
    // The reload waits for the back-off; meanwhile another network's banner may take over.
    ++retryAttempt;
    // This must be set before the ShowBanner call at the end: should that call reach HasBanner,
    // LoadBanner then returns instead of reloading at once.
    retryPending_ = true;
    // A weak pointer lets the unit be destroyed during the wait; the action then finds nothing and
    // returns.
    std::weak_ptr<ApplovinBanner> self = WeakSelf<ApplovinBanner>();
    Utilities::DelayedActionManager::Add(
        [self] {
            std::shared_ptr<ApplovinBanner> unit = self.lock();
            if (!unit) return;
            // Cleared before ShowBanner so that a load requested from there is let through. If
            // banners are switched off by then, no load starts here and the next HasBanner asks
            // for it.
            unit->retryPending_ = false;
            if (AdsManager::BannerStatus) AdsManager::ShowBanner();
        },
        ApplovinInterstitial::RetryDelay(retryAttempt), true);
    // The delay was computed from the count at this failure: 1 for the first, 2 for a second in a
    // row. This call does not wait for it.
    if (AdsManager::BannerStatus) AdsManager::ShowBanner();
}

void ApplovinBanner::OnClicked(std::string, Bridge::MaxAdInfo) {
    AdsManager::ExtendAppOpenTime();
}

void ApplovinBanner::OnRevenuePaid(std::string, Bridge::MaxAdInfo info) {
    // The placement is reported as "adaptive" whichever size is configured.
    AdNetworkAppLovin::ReportRevenue(AdFormat::Banner, info, "adaptive");
}

}  // namespace Monetization::Runtime::Ads
