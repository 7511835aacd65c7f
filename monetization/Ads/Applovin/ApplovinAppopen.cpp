/*
 * Runs the app-open cycle on MAX, which holds the advertisement itself; this unit keeps the
 * identifier, the placement and whether one is on screen. Initialize subscribes the handlers and
 * then loads, and a hidden advertisement or a failed display leads to the next load. Showing hides
 * the banners first, and both of those endings bring them back. No loading flag is kept, so a
 * readiness check with doRequest asks MAX again whenever none is ready.
 */
#include "monetization/Ads/Applovin/ApplovinAppopen.h"

#include "monetization/Ads/Applovin/AdNetworkAppLovin.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Ads {

using Logger::Message;
using Logger::Tag;

void ApplovinAppopen::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    // Subscribing comes before the load so that the first OnLoaded, which may show the
    // advertisement, is not missed.
    Bridge::OutsideSdks::AppLovinMax().Subscribe(
        Bridge::MaxAdFormat::AppOpen, {.loaded = OnMainThread(&ApplovinAppopen::OnLoaded),
                                       .displayed = OnMainThread(&ApplovinAppopen::OnDisplayed),
                                       .displayFailed = OnMainThread(&ApplovinAppopen::OnDisplayFailed),
                                       .hidden = OnMainThread(&ApplovinAppopen::OnHidden),
                                       .revenuePaid = OnMainThread(&ApplovinAppopen::OnRevenuePaid)});
    LoadAppOpen();
}

void ApplovinAppopen::LoadAppOpen() {
    if (!IsAdUnitEmpty() && !isAppOpenVisible)
        Bridge::OutsideSdks::AppLovinMax().Load(Bridge::MaxAdFormat::AppOpen, adUnitId);
}

bool ApplovinAppopen::HasAppOpen(bool doRequest) {
    // While one is on screen the answer is false and no load starts, whatever doRequest says.
    if (IsAdUnitEmpty() || isAppOpenVisible) return false;
    const bool ready = Bridge::OutsideSdks::AppLovinMax().IsReady(Bridge::MaxAdFormat::AppOpen, adUnitId);
    if (!ready && doRequest) LoadAppOpen();
    return ready;
}

void ApplovinAppopen::ShowAppOpen(const std::string& placement) {
    placementName = placement;
    AdsManager::HideAllBanners();
    Bridge::OutsideSdks::AppLovinMax().Show(Bridge::MaxAdFormat::AppOpen, adUnitId, placementName, "");
    Message::Log(Tag::Applovin, "Appopen Showed: " + placement);
}

void ApplovinAppopen::OnLoaded(std::string, Bridge::MaxAdInfo) {
    // Without the show-on-load flag, a loaded advertisement waits in MAX until ShowAppOpen is
    // called.
    if (!showAppOpenOnLoad) return;
    AdsManager::ShowAppOpenOnLoad(false);
    AdsManager::ExtendAppOpenTime();
    ShowAppOpen("on_first_load");
}

void ApplovinAppopen::OnDisplayed(std::string, Bridge::MaxAdInfo) {
    isAppOpenVisible = true;
}

void ApplovinAppopen::OnDisplayFailed(std::string, Bridge::MaxErrorInfo error, Bridge::MaxAdInfo) {
    Message::LogWarning(Tag::Applovin, "Appopen failed to display : " + error.message);
    // The flag must be false before LoadAppOpen, which does nothing while it is true.
    isAppOpenVisible = false;
    AdsManager::ResumeAllBanners();
    LoadAppOpen();
}

void ApplovinAppopen::OnHidden(std::string, Bridge::MaxAdInfo) {
    Message::Log(Tag::Applovin, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    isAppOpenVisible = false;
    LoadAppOpen();
}

void ApplovinAppopen::OnRevenuePaid(std::string, Bridge::MaxAdInfo info) {
    // The placement is that of the latest ShowAppOpen, remembered there for this later event.
    AdNetworkAppLovin::ReportRevenue(AdFormat::AppOpen, info, placementName);
}

}  // namespace Monetization::Runtime::Ads
