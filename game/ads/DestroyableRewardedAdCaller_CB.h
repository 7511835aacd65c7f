#pragma once
// DestroyableRewardedAdCaller_CB: puts a rewarded advertisement in front of a button. It sits on a child
// of the button and takes the taps: the button itself stays disabled until an advertisement has been
// watched to its reward; then the button's own action runs once, at once, and this caller goes, so later
// presses reach the button directly. Without a connection a tap shows a toast and asks for nothing. A
// reward that arrives after the scene has gone touches nothing.

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class UiButton;
}

namespace Game {

class DestroyableRewardedAdCaller_CB : public Engine::Component {
    ENGINE_COMPONENT(DestroyableRewardedAdCaller_CB, Engine::Component)
    static void Describe(Engine::TypeBuilder<DestroyableRewardedAdCaller_CB>& t);

    static constexpr const char* NoNetworkToast = "No, Network Available";

    // The rewarded placement passed to the ad layer. The spelling is the one designers' data uses.
    std::string Desciption;

    void CallRewardedVideo();
    void VideoWatches();
    void RewardedVideoFailed() {}

protected:
    void OnEnable() override;

private:
    Engine::UiButton* ParentButton() const;
};

}  // namespace Game
