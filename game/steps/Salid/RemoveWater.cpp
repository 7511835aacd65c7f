/*
 * Ties a looping sound to the length of one fade. OnPress starts the loop for this object and
 * Drain stops this object's loop, so the two calls must name the same owner.
 */
#include "game/steps/Salid/RemoveWater.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(RemoveWater)
void RemoveWater::Describe(Engine::TypeBuilder<RemoveWater>& t) {
    t.Field("water", &RemoveWater::water)
        .Field("OnComplet", &RemoveWater::OnComplet)
        .Plays(Engine::Gesture::Tap, 1);
}

void RemoveWater::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    HideImage();
    Audio().PlayLoopingSoundFor(*this, EffectSound, 1);
    OnComplet.Invoke();
    StartSequence(Drain());
}

Engine::Sequence RemoveWater::Drain() {
    // Waits on the tween itself, not on a separate time, so sound and report still follow the fade
    // if its length changes.
    co_await Engine::WaitTween(
        Engine::Tween::Fade(Engine::Require(water->Owner().GetComponent<Engine::SpriteRenderer>()), 0, 1.5f));
    Audio().StopLoopingSoundOf(*this);
    Steps::Report(*this);
}

}  // namespace Game
