/*
 * Starts the frying sequence on a release at the slot. It has two stages: 0.5 s for the bowl and
 * the splash, then 5 s of frying, so the report comes 5.5 s after the drop.
 */
#include "game/steps/Fries/Bowlling.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameUi.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Bowlling)
void Bowlling::Describe(Engine::TypeBuilder<Bowlling>& t) {
    t.Field("oilAnim", &Bowlling::oilAnim)
        .Field("simpleFries", &Bowlling::simpleFries)
        .Field("BowiledFries", &Bowlling::BowiledFries)
        .Field("Bowl", &Bowlling::Bowl)
        .Field("friesParticle", &Bowlling::friesParticle)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void Bowlling::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    // Comes before the sequence, so that another release does not start the frying twice.
    Steps::DisableSelf(*this);
    StartSequence(Fry());
}

Engine::Sequence Bowlling::Fry() {
    HideImage();
    // OutBack carries the bowl a little past x 20 before it settles there; the wait below lasts as
    // long as the slide.
    Engine::Tween::LocalMove(*Bowl, Engine::Vector3{20, 0, 0}, 0.5f).SetEase(Engine::Ease::OutBack);
    friesParticle->SetActive(true);
    co_await Engine::Wait(0.5f);

    friesParticle->SetActive(false);
    oilAnim->SetEnabled(true);
    // Both fades, the task timer and the last wait use the same 5 s. Change them together, or the
    // report comes before the fries are golden or after the timer has ended.
    Engine::Tween::Fade(*simpleFries, 0, 5);
    Engine::Tween::Fade(*BowiledFries, 1, 5);
    ServiceLocator::Services().UI().ShowIngameTaskTime(5);
    Steps::HideByScale(GetTransform());
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    co_await Engine::Wait(5);
    Steps::Report(*this);
}

}  // namespace Game
