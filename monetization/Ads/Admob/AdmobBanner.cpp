/*
 * Owns one AdMob banner view and tracks whether it is loading, loaded and active. A HasBanner call
 * without a loaded banner starts LoadBanner, which replaces the view, attaches the handlers and
 * sends the request; OnLoaded or OnLoadFailed then settles the flags. Once loaded, the banner is
 * shown or hidden according to AdsManager::BannerStatus, with showing routed through AdsManager.
 * Size and position are read from bannerInfo when the view is created, so a later change takes
 * effect at the next load.
 */
#include "monetization/Ads/Admob/AdmobBanner.h"

#include "monetization/Ads/Admob/AdNetworkAdmob.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Ads {

using Logger::Message;
using Logger::Tag;

namespace {

Bridge::AdMobAdPosition AdmobPositionOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return Bridge::AdMobAdPosition::Top;
        case BannerPosition::TopLeft:
            return Bridge::AdMobAdPosition::TopLeft;
        case BannerPosition::TopRight:
            return Bridge::AdMobAdPosition::TopRight;
        case BannerPosition::Bottom:
            return Bridge::AdMobAdPosition::Bottom;
        case BannerPosition::BottomLeft:
            return Bridge::AdMobAdPosition::BottomLeft;
        case BannerPosition::BottomRight:
            return Bridge::AdMobAdPosition::BottomRight;
        case BannerPosition::Center:
            return Bridge::AdMobAdPosition::Center;
        // Custom has no AdMob counterpart here, so it leaves the switch and ends at the bottom.
        case BannerPosition::Custom:
            break;
    }
    return Bridge::AdMobAdPosition::Bottom;
}

}  // namespace

void AdmobBanner::Initialize(const std::string& id) {
    adUnitId = id;
}

bool AdmobBanner::HasBanner() {
    if (hasBanner) return bannerView != nullptr;
    // The call that starts a load answers false; a later one answers true once OnLoaded has run.
    LoadBanner();
    return false;
}

void AdmobBanner::LoadBanner() {
    if (isLoading) {
        Message::LogWarning(Tag::Admob, "Banner is already loading");
        return;
    }
    if (IsAdUnitEmpty()) return;
    // A size other than Simple_320x50 gets the full-width adaptive banner.
    const Bridge::AdMobAdSizeKind size = bannerInfo.bannerSize == BannerSize::Simple_320x50
                                             ? Bridge::AdMobAdSizeKind::Standard320x50
                                             : Bridge::AdMobAdSizeKind::AnchoredAdaptiveFullWidth;
    if (bannerView) {
        bannerView->Destroy();
        bannerView = nullptr;
    }
    bannerView = Bridge::OutsideSdks::AdMob().CreateBannerView(adUnitId, size,
                                                               AdmobPositionOf(bannerInfo.BannerPosition));
    if (!bannerView) return;
    // The handlers go on before LoadAd so that the outcome is not missed. OnLoaded and
    // OnLoadFailed are what clear isLoading; without them LoadBanner would refuse further
    // requests.
    bannerView->SetEvents({.loaded = OnMainThread(&AdmobBanner::OnLoaded),
                           .loadFailed = OnMainThread(&AdmobBanner::OnLoadFailed),
                           .clicked = OnMainThread(&AdmobBanner::OnClicked),
                           .paid = OnMainThread(&AdmobBanner::OnPaid)});
    bannerView->LoadAd(AdNetworkAdmob::CreateAdRequest());
    Message::Log(Tag::Admob, "Banner is loading");
    isLoading = true;
}

void AdmobBanner::ShowBanner() {
    if (bannerView) bannerView->Show();
    _isBannerActive = true;
    Message::Log(Tag::Admob, "Banner is showing");
}

void AdmobBanner::HideBanner() {
    _isBannerActive = false;
    if (bannerView) bannerView->Hide();
    Message::Log(Tag::Admob, "Banner is hidden");
}

float AdmobBanner::BannerHeightInPixels() {
    // A hidden banner, or one without a view, takes up no height.
    return _isBannerActive && bannerView ? bannerView->GetHeightInPixels() : 0;
}

void AdmobBanner::DestroyBanner() {
    if (bannerView) {
        bannerView->Destroy();
        bannerView = nullptr;
    }
    hasBanner = false;
    _isBannerActive = false;
    Message::Log(Tag::Admob, "Banner is destroyed");
}

void AdmobBanner::OnLoadFailed(Bridge::AdMobLoadAdError error) {
    isLoading = false;
    // The failed view stays in bannerView. Clearing hasBanner lets the next HasBanner start a
    // load, which destroys and replaces that view.
    hasBanner = false;
    _isBannerActive = false;
    Message::LogError(Tag::Admob, "Banner failed to load : " + error.message);
}

void AdmobBanner::OnLoaded() {
    isLoading = false;
    hasBanner = true;
    // The loaded view is already visible, so the active flag is set before the choice below;
    // HideBanner clears it again when BannerStatus is false.
    _isBannerActive = true;
    Message::Log(Tag::Admob, "Banner ad loaded");
    if (AdsManager::BannerStatus)
        AdsManager::ShowBanner();
    else
        HideBanner();
}

void AdmobBanner::OnClicked() {
    AdsManager::ExtendAppOpenTime();
}

void AdmobBanner::OnPaid(std::optional<Bridge::AdMobAdValue> value) {
    AdNetworkAdmob::ReportRevenue(AdFormat::Banner, value, adUnitId, "none");
}

}  // namespace Monetization::Runtime::Ads
