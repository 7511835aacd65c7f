#pragma once
// TestAds: the developer screen that drives every ad format through the ads manager directly.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class UiText;
}

namespace Game {

class TestAds : public Engine::Component {
    ENGINE_COMPONENT(TestAds, Engine::Component)
    static void Describe(Engine::TypeBuilder<TestAds>& t);

    Engine::Ref<Engine::UiText> RewardCounter;
    int rewardCount = 0;

    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpen();
    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecShow();
    void MrecHide();
    void MrecDestroy();
    void ShowPrivacyPolicy() {}
    void ReloadScene();
    void ShowIfNoInternetAvailable();
};

}  // namespace Game
