/*
 * Holds the parent's button disabled from OnEnable until the ad layer calls back with the reward.
 * CallRewardedVideo starts the request, and VideoWatches, run by that callback or by its
 * registered name, unlocks the button, fires its click and destroys this object.
 */
#include "game/ads/DestroyableRewardedAdCaller_CB.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiButton.h"
#include "monetization/Services/Ads.h"
#include "monetization/Services/Internet.h"
#include "monetization/Utilities/MobileToast.h"

namespace Game {

using Monetization::Runtime::MonetizationServices;

ENGINE_REGISTER(DestroyableRewardedAdCaller_CB)
void DestroyableRewardedAdCaller_CB::Describe(Engine::TypeBuilder<DestroyableRewardedAdCaller_CB>& t) {
    t.Field("Desciption", &DestroyableRewardedAdCaller_CB::Desciption)
        .Method("CallRewardedVideo", &DestroyableRewardedAdCaller_CB::CallRewardedVideo)
        .Method("VideoWatches", &DestroyableRewardedAdCaller_CB::VideoWatches)
        .Method("RewardedVideoFailed", &DestroyableRewardedAdCaller_CB::RewardedVideoFailed);
}

// Looked up on each call, not cached; null when there is no parent or the parent carries no
// UiButton, and callers check for that.
Engine::UiButton* DestroyableRewardedAdCaller_CB::ParentButton() const {
    Engine::SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<Engine::UiButton>() : nullptr;
}

void DestroyableRewardedAdCaller_CB::OnEnable() {
    if (Engine::UiButton* button = ParentButton()) button->interactable = false;
}

void DestroyableRewardedAdCaller_CB::CallRewardedVideo() {
    if (!MonetizationServices::Internet::IsAvaialble()) {
        Monetization::Runtime::Utilities::MobileToast::Show(NoNetworkToast, true);
        return;
    }
    // The callback captures a Ref instead of `this`, since it may run after this component is
    // gone; Get() then yields null and the reward is ignored.
    Engine::Ref<DestroyableRewardedAdCaller_CB> self(this);
    MonetizationServices::Ads::ShowRewarded(
        [self] {
            // The scene may have been replaced while the advertisement played.
            if (DestroyableRewardedAdCaller_CB* caller = self.Get()) caller->VideoWatches();
        },
        Desciption);
}

void DestroyableRewardedAdCaller_CB::VideoWatches() {
    Engine::UiButton* button = ParentButton();
    if (button) button->interactable = true;
    // Destruction is only pending after Destroy, so a second reward could still arrive here; this
    // check keeps the click from firing twice.
    if (Owner().IsPendingDestroy()) return;
    if (button) button->onClick.Invoke();
    Engine::World::Current().Destroy(Owner());
}

}  // namespace Game
