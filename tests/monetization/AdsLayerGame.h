#pragma once
// AdsLayerGame: a layer game whose privacy policy was accepted on an earlier run, so the ads start one
// second after the analytics services, with the shipped ad-unit identifiers and the stand-ins' outside
// world adjusted per test. The interstitial wait is short (NextInterstitialDelay) so pacing fits in a
// few seconds of the fixed-step clock.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "monetization/Ads/Abstraction/AppOpenAdUnit.h"
#include "monetization/Ads/Abstraction/BannerAdUnit.h"
#include "monetization/Ads/Abstraction/IntersitialAdUnit.h"
#include "monetization/Ads/Abstraction/RewardedAdUnit.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "platform/sdk/core/AdPresenter.h"
#include "tests/monetization/LayerGame.h"

namespace Testing {

struct AdsSetup {
    std::function<void(Platform::Sdk::SimulationSettings&)> world = {};
    int nextInterstitialDelay = 5;
    // The sessions before this one (0: this is the first).
    int earlierSessions = 1;
    bool hasUserConsent = false;
    std::vector<std::pair<std::string, std::string>> files = {};
    int memoryMegabytes = 4096;
};

class AdsLayerGame : public LayerGame {
public:
    static constexpr const char* MaxInterstitial = "0a1b2c3d4e5f6001";
    static constexpr const char* MaxRewarded = "0a1b2c3d4e5f6002";
    static constexpr const char* MaxBanner = "0a1b2c3d4e5f6004";
    static constexpr const char* AdmobInterstitial = "ca-app-pub-0000000000000000/0000000001";
    static constexpr const char* AdmobBanner = "ca-app-pub-0000000000000000/0000000004";

    explicit AdsLayerGame(AdsSetup setup = {}) : LayerGame(Layer(setup)) {
        game->Device().memoryMegabytes = setup.memoryMegabytes;
    }

    using Ads = Monetization::Runtime::Ads::AdsManager;

    Platform::OverlaySurfaces& Overlay() { return Platform::OverlaySurfaces::Of(game->GetRuntime()); }
    // The controller of AppLovin MAX (0) or AdMob (1); null before the ads have started.
    Monetization::Runtime::Ads::AdNetworkController* Network(size_t index) {
        return index < Ads::adNetworks.size() ? Ads::adNetworks[index].get() : nullptr;
    }
    template <typename Unit>
    Unit* UnitOf(size_t network) {
        auto* n = Network(network);
        return n ? n->GetAdType<Unit>() : nullptr;
    }
    bool Initialized(size_t network) {
        auto* n = Network(network);
        return n && n->IsInitialized();
    }
    // Frames until both networks have started and their interstitials have loaded (or `seconds` pass).
    bool RunUntilBothReady(double seconds = 6) {
        return RunUntil(
                   [&] {
                       return Initialized(0) && Initialized(1) &&
                              UnitOf<Monetization::Runtime::Ads::IntersitialAdUnit>(0)->HasInterstitial(
                                  false) &&
                              UnitOf<Monetization::Runtime::Ads::IntersitialAdUnit>(1)->HasInterstitial(
                                  false);
                   },
                   seconds) >= 0;
    }
    // The title of the topmost full-screen panel, or "".
    std::string FullScreenTitle() {
        for (size_t i = Overlay().Panels().size(); i-- > 0;)
            if (Overlay().Panels()[i].content.kind == Platform::PanelKind::FullScreen)
                return Overlay().Panels()[i].content.title;
        return "";
    }
    // What the topmost full-screen panel's countdown leads to ("Close in", "Reward in"), or "".
    std::string FullScreenCountdownLabel() {
        for (size_t i = Overlay().Panels().size(); i-- > 0;)
            if (Overlay().Panels()[i].content.kind == Platform::PanelKind::FullScreen)
                return Overlay().Panels()[i].content.countdownLabel;
        return "";
    }
    bool PanelShown(std::string_view title) {
        for (const Platform::OverlaySurfaces::Panel& p : Overlay().Panels())
            if (p.content.title == title) return true;
        return false;
    }
    bool PressClose() { return Overlay().PressButton(Platform::Sdk::AdPresenter::CloseLabel); }

private:
    static LayerSetup Layer(const AdsSetup& s) {
        LayerSetup layer;
        layer.files = s.files;
        layer.files.insert(layer.files.begin(),
                           {"Configurations/DefaultRemoteSettings.json",
                            "{\"NextInterstitialDelay\": " + std::to_string(s.nextInterstitialDelay) + "}"});
        layer.ints = {{"ZelPrefs_PrivacyPolicy", 1},
                      {"ZelPrefs_SessionCount", s.earlierSessions},
                      {"ZelPrefs_HasUserConsent", s.hasUserConsent ? 1 : 0}};
        layer.world = s.world;
        return layer;
    }
};

}  // namespace Testing
