/*
 * Keeps at most one AdMob app-open advertisement in stock and cycles it through load, show and
 * replacement. LoadAppOpen asks the SDK, OnLoaded stores the result and attaches the event
 * handlers, and a close or failed show destroys it and loads again. isLoadingAd and
 * isAppOpenVisible guard the cycle: while either is set, no load starts and HasAppOpen answers
 * false. SDK events pass through OnMainThread before they touch this state.
 */
#include "monetization/Ads/Admob/AdmobAppOpen.h"

#include "monetization/Ads/Admob/AdNetworkAdmob.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Ads {

using Logger::Message;
using Logger::Tag;

void AdmobAppOpen::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadAppOpen();
}

void AdmobAppOpen::LoadAppOpen() {
    // A load destroys the stored advertisement first, so it must not start while that one is on
    // screen; isLoadingAd keeps a second request from overlapping the first.
    if (IsAdUnitEmpty() || isAppOpenVisible || isLoadingAd) return;
    isLoadingAd = true;
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd = nullptr;
    }
    Bridge::OutsideSdks::AdMob().LoadAppOpen(adUnitId, AdNetworkAdmob::CreateAdRequest(),
                                             OnMainThread(&AdmobAppOpen::OnLoaded));
}

void AdmobAppOpen::OnLoaded(std::shared_ptr<Bridge::IAdMobFullScreenAd> ad,
                            std::optional<Bridge::AdMobLoadAdError> error) {
    isLoadingAd = false;
    if (!ad || error) {
        // A failed load leaves the slot empty and starts no retry; the next HasAppOpen(true) does
        // that.
        Destroy();
        return;
    }
    appOpenAd = std::move(ad);
    appOpenAd->SetEvents({.paid = OnMainThread(&AdmobAppOpen::OnPaid),
                          .opened = OnMainThread(&AdmobAppOpen::OnOpened),
                          .closed = OnMainThread(&AdmobAppOpen::OnClosed),
                          .failedToShow = OnMainThread(&AdmobAppOpen::OnFailedToShow)});
    if (showAppOpenOnLoad) {
        AdsManager::ShowAppOpenOnLoad(false);
        AdsManager::ExtendAppOpenTime();
        ShowAppOpen("on_first_load");
    }
}

bool AdmobAppOpen::HasAppOpen(bool doRequest) {
    if (IsAdUnitEmpty() || isAppOpenVisible || isLoadingAd) return false;
    // An advertisement can be stored and yet not be showable; with doRequest it is then replaced,
    // and this call still answers false.
    const bool ready = appOpenAd && appOpenAd->CanShowAd();
    if (!ready && doRequest) LoadAppOpen();
    return ready;
}

void AdmobAppOpen::ShowAppOpen(const std::string& placement) {
    Message::Log(Tag::Admob, "Appopen Showed: " + placement);
    placementName = placement;
    AdsManager::HideAllBanners();
    if (appOpenAd) appOpenAd->Show();
}

void AdmobAppOpen::OnOpened() {
    isAppOpenVisible = true;
}

void AdmobAppOpen::OnClosed() {
    Message::Log(Tag::Admob, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    // Destroy must come before LoadAppOpen: it clears isAppOpenVisible, and while that is true
    // LoadAppOpen returns without asking for anything.
    Destroy();
    LoadAppOpen();
}

void AdmobAppOpen::OnFailedToShow(Bridge::AdMobAdError error) {
    Message::LogWarning(Tag::Admob, "Appopen failed to show : " + error.message);
    Destroy();
    // The banners hidden for it come back, and the next app-open loads at once.
    AdsManager::ResumeAllBanners();
    LoadAppOpen();
}

void AdmobAppOpen::OnPaid(std::optional<Bridge::AdMobAdValue> value) {
    AdNetworkAdmob::ReportRevenue(AdFormat::AppOpen, value, adUnitId, placementName);
}

void AdmobAppOpen::Destroy() {
    isAppOpenVisible = false;
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd = nullptr;
    }
}

}  // namespace Monetization::Runtime::Ads
