/*
 * Stocks one AdMob interstitial: LoadInterstitial requests it, OnLoaded stores it with its
 * handlers, and OnClosed fetches the next. loading_ spans the time from request to answer and
 * keeps repeated readiness checks from sending further requests. The placement given at show time
 * is kept for the revenue report, which arrives later as a separate event.
 */
#include "monetization/Ads/Admob/AdmobInterstitial.h"

#include "monetization/Ads/Admob/AdNetworkAdmob.h"
#include "monetization/Bridge/OutsideSdks.h"

namespace Monetization::Runtime::Ads {

void AdmobInterstitial::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadInterstitial();
}

void AdmobInterstitial::LoadInterstitial() {
    if (IsAdUnitEmpty()) return;
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd = nullptr;
    }
    loading_ = true;
    Bridge::OutsideSdks::AdMob().LoadInterstitial(adUnitId, AdNetworkAdmob::CreateAdRequest(),
                                                  OnMainThread(&AdmobInterstitial::OnLoaded));
}

void AdmobInterstitial::OnLoaded(std::shared_ptr<Bridge::IAdMobFullScreenAd> ad,
                                 std::optional<Bridge::AdMobLoadAdError> error) {
    loading_ = false;
    // loading_ is already false here, so after a failure the next HasInterstitial(true) can try
    // again; this handler retries nothing itself.
    if (!ad || error) return;
    interstitialAd = std::move(ad);
    interstitialAd->SetEvents({.paid = OnMainThread(&AdmobInterstitial::OnPaid),
                               .closed = OnMainThread(&AdmobInterstitial::OnClosed)});
}

bool AdmobInterstitial::HasInterstitial(bool doRequest) {
    if (IsAdUnitEmpty()) return false;
    const bool ready = interstitialAd && interstitialAd->CanShowAd();
    // A call that starts a load still answers false; the result shows in a later check.
    if (!ready && doRequest && !loading_) LoadInterstitial();
    return ready;
}

void AdmobInterstitial::ShowInterstitial(const std::string& placement) {
    placementName = placement;
    if (interstitialAd) interstitialAd->Show();
}

void AdmobInterstitial::OnClosed() {
    // The closed advertisement is still stored at this point; the load destroys it before asking
    // for the next.
    LoadInterstitial();
}

void AdmobInterstitial::OnPaid(std::optional<Bridge::AdMobAdValue> value) {
    AdNetworkAdmob::ReportRevenue(AdFormat::Interstitial, value, adUnitId, placementName);
}

}  // namespace Monetization::Runtime::Ads
