/*
 * Turns policy acceptance into a timed bar fill followed by one scene load. OnEnable subscribes
 * LoadSplash to the acceptance event and OnDisable drops that subscription. OnUpdate idles until
 * LoadSplash sets the loading flag.
 */
#include "game/presentation/DummySplashLoading.h"

#include "engine/core/SceneManager.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/UiImage.h"
#include "monetization/Services/SDK.h"

namespace Game {

using PolicyAcceptance = Monetization::Runtime::MonetizationServices::SDK;

ENGINE_REGISTER(DummySplashLoading)
void DummySplashLoading::Describe(Engine::TypeBuilder<DummySplashLoading>& t) {
    t.Field("fillImage", &DummySplashLoading::fillImage)
        .Field("loadingDuration", &DummySplashLoading::loadingDuration)
        .Method("LoadSplash", &DummySplashLoading::LoadSplash);
}

void DummySplashLoading::OnEnable() {
    // The callback captures a Ref and checks it, so it does not rely on a raw this pointer.
    Engine::Ref<DummySplashLoading> self(this);
    acceptedHandler_ = PolicyAcceptance::AddOnPolicyAccepted([self] {
        if (DummySplashLoading* loading = self.Get()) loading->LoadSplash();
    });
}

void DummySplashLoading::OnDisable() {
    if (acceptedHandler_ != 0) PolicyAcceptance::RemoveOnPolicyAccepted(acceptedHandler_);
    acceptedHandler_ = 0;
}

void DummySplashLoading::LoadSplash() {
    if (loading_) return;
    loading_ = true;
    progress_ = 0;
}

void DummySplashLoading::OnUpdate() {
    if (!loading_ || loaded_) return;
    // Tested before advancing, so the full bar is set one update before the load: with duration 2
    // and steps of 0.5 s, the fourth update reaches 1 and the fifth loads.
    if (progress_ >= 1) {
        loaded_ = true;
        Engine::SceneManager::LoadScene(NextScene);
        return;
    }
    // A duration of zero or less fills the bar in one update and avoids dividing by zero.
    progress_ += loadingDuration > 0 ? Engine::Time::DeltaTime() / loadingDuration : 1;
    if (Engine::UiImage* fill = fillImage.Get()) fill->fillAmount = progress_;
}

}  // namespace Game
