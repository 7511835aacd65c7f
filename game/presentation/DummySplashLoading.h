#pragma once
// DummySplashLoading: the first loading screen. Once the privacy policy is accepted (at once when it
// was accepted on an earlier run) its bar fills over `loadingDuration` seconds, and the frame that finds
// it full opens the next screen of the build list (the splash).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class UiImage;
}

namespace Game {

class DummySplashLoading : public Engine::Component {
    ENGINE_COMPONENT(DummySplashLoading, Engine::Component)
    static void Describe(Engine::TypeBuilder<DummySplashLoading>& t);

    static constexpr int NextScene = 1;

    Engine::Ref<Engine::UiImage> fillImage;
    float loadingDuration = 2;

    // Starts filling the bar; later calls while it fills change nothing.
    void LoadSplash();
    bool IsLoading() const { return loading_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    int acceptedHandler_ = 0;
    bool loading_ = false;
    bool loaded_ = false;
    float progress_ = 0;
};

}  // namespace Game
