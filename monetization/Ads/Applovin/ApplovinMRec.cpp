/*
 * Keeps one on-screen ad view and tracks it with two flags: isCreated says the view was asked of
 * the SDK, isLoaded says it has content. Creation and loading finish at different times, so a
 * request may come before there is anything to show. The load handler then reads
 * AdsManager::MRecStatus and shows or hides the view to match what the game last asked for.
 */
#include "monetization/Ads/Applovin/ApplovinMRec.h"

#include "monetization/Ads/Applovin/AdNetworkAppLovin.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Bridge/OutsideSdks.h"

namespace Monetization::Runtime::Ads {

void ApplovinMRec::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    Bridge::OutsideSdks::AppLovinMax().Subscribe(Bridge::MaxAdFormat::MRec,
                                                 {.loaded = OnMainThread(&ApplovinMRec::OnLoaded),
                                                  .loadFailed = OnMainThread(&ApplovinMRec::OnLoadFailed),
                                                  .clicked = OnMainThread(&ApplovinMRec::OnClicked),
                                                  .revenuePaid = OnMainThread(&ApplovinMRec::OnRevenuePaid)});
    LoadMRec();
}

void ApplovinMRec::LoadMRec() {
    // The isCreated test makes repeated requests harmless: a second view is not created until
    // DestroyMRec clears the flag.
    if (IsAdUnitEmpty() || isCreated) return;
    Bridge::IAppLovinMaxSdk& sdk = Bridge::OutsideSdks::AppLovinMax();
    if (bannerInfo.MrecPosition == BannerPosition::Custom)
        sdk.CreateMRec(adUnitId, bannerInfo.MrecCustomPosition.x, bannerInfo.MrecCustomPosition.y);
    else
        sdk.CreateMRec(adUnitId, AdNetworkAppLovin::ViewPositionOf(bannerInfo.MrecPosition));
    sdk.StartMRecAutoRefresh(adUnitId);
    isCreated = true;
}

bool ApplovinMRec::HasMRec() {
    if (IsAdUnitEmpty()) return false;
    if (isCreated) return isLoaded;
    // After a destroy this recreates the view but still answers false, as its content arrives
    // later. OnLoaded then shows it if the game still wants it.
    LoadMRec();
    return false;
}

void ApplovinMRec::ShowMRec() {
    if (!IsAdUnitEmpty()) Bridge::OutsideSdks::AppLovinMax().ShowMRec(adUnitId);
}

void ApplovinMRec::HideMRec() {
    if (isCreated) Bridge::OutsideSdks::AppLovinMax().HideMRec(adUnitId);
}

void ApplovinMRec::DestroyMRec() {
    if (isCreated) {
        Bridge::OutsideSdks::AppLovinMax().StopMRecAutoRefresh(adUnitId);
        Bridge::OutsideSdks::AppLovinMax().DestroyMRec(adUnitId);
    }
    isLoaded = false;
    isCreated = false;
}

void ApplovinMRec::OnLoaded(std::string, Bridge::MaxAdInfo) {
    isLoaded = true;
    if (AdsManager::MRecStatus)
        ShowMRec();
    else
        HideMRec();
}

// No retry is scheduled here. The automatic refresh started at creation stays on, and a later
// successful load sets isLoaded again.
void ApplovinMRec::OnLoadFailed(std::string, Bridge::MaxErrorInfo) {
    isLoaded = false;
    HideMRec();
}

void ApplovinMRec::OnClicked(std::string, Bridge::MaxAdInfo) {
    // Moves the app-open timer forward, so an app-open request shortly after the click is refused.
    AdsManager::ExtendAppOpenTime();
}

void ApplovinMRec::OnRevenuePaid(std::string, Bridge::MaxAdInfo info) {
    AdNetworkAppLovin::ReportRevenue(AdFormat::MRec, info, "none");
}

}  // namespace Monetization::Runtime::Ads
