/*
 * Maps methods registered by name onto single calls to the ads manager, bypassing the services
 * facade that the game's other ad components use. Only the rewarded path keeps state: its callback
 * raises a counter and rewrites a label. Two further methods reload the active scene and react to
 * a missing connection.
 */
#include "game/ads/TestAds.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiText.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Internet/InternetPanelManager.h"

namespace Game {

using Monetization::Runtime::Ads::AdsManager;

ENGINE_REGISTER(TestAds)
void TestAds::Describe(Engine::TypeBuilder<TestAds>& t) {
    t.Field("RewardCounter", &TestAds::RewardCounter)
        .Field("rewardCount", &TestAds::rewardCount)
        .Method("ShowInterstitial", &TestAds::ShowInterstitial)
        .Method("ShowRewarded", &TestAds::ShowRewarded)
        .Method("ShowAppOpen", &TestAds::ShowAppOpen)
        .Method("BannerShow", &TestAds::BannerShow)
        .Method("BannerHide", &TestAds::BannerHide)
        .Method("BannerDestroy", &TestAds::BannerDestroy)
        .Method("MrecShow", &TestAds::MrecShow)
        .Method("MrecHide", &TestAds::MrecHide)
        .Method("MrecDestroy", &TestAds::MrecDestroy)
        .Method("ShowPrivacyPolicy", &TestAds::ShowPrivacyPolicy)
        .Method("ReloadScene", &TestAds::ReloadScene)
        .Method("ShowIfNoInternetAvailable", &TestAds::ShowIfNoInternetAvailable);
}

void TestAds::ShowInterstitial() {
    // The placement text is fixed, so requests from this screen can be told apart from the game's
    // own placements.
    AdsManager::ShowInterstitial("test_ads");
}

void TestAds::ShowRewarded() {
    // The reward can arrive after ReloadScene has replaced this screen, so the callback holds a
    // Ref and returns early when the screen is gone.
    Engine::Ref<TestAds> self(this);
    AdsManager::ShowRewarded("TestAds_Count", [self] {
        TestAds* screen = self.Get();
        if (!screen) return;
        ++screen->rewardCount;
        // The count has already gone up by now, so a missing label loses only the display. From a
        // count of 2, one reward makes it 3 and the label reads "Reward Count : 3".
        if (Engine::UiText* label = screen->RewardCounter.Get())
            label->text = "Reward Count : " + std::to_string(screen->rewardCount);
    });
}

void TestAds::ShowAppOpen() {
    AdsManager::ShowAppOpen();
}
void TestAds::BannerShow() {
    AdsManager::ShowBanner();
}
void TestAds::BannerHide() {
    AdsManager::HideBanner();
}
void TestAds::BannerDestroy() {
    AdsManager::DestroyBanner();
}
void TestAds::MrecShow() {
    AdsManager::ShowMRec();
}
void TestAds::MrecHide() {
    AdsManager::HideMRec();
}
void TestAds::MrecDestroy() {
    AdsManager::DestroyMRec();
}

void TestAds::ReloadScene() {
    Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneIndex());
}

void TestAds::ShowIfNoInternetAvailable() {
    using Monetization::Runtime::Internet::InternetPanelManager;
    // Nothing happens while a connection is available; the panel is touched only when the check
    // fails.
    if (!InternetPanelManager::InternetAvailable()) InternetPanelManager::TogglePanel(false);
}

}  // namespace Game
