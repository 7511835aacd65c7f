/*
 * Dunks each potato on its own release, then runs one washing sequence for the whole group,
 * started by the potato that finds none left to drag. Shared objects such as the water and the
 * washed potatoes are reached through that last potato's own references. Any potato can be the
 * last, so each needs those references set.
 */
#include "game/steps/Fries/PutPotattoInWater.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameUi.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PutPotattoInWater)
void PutPotattoInWater::Describe(Engine::TypeBuilder<PutPotattoInWater>& t) {
    t.Field("putPotattos", &PutPotattoInWater::putPotattos)
        .Field("DirtyWater", &PutPotattoInWater::DirtyWater)
        .Field("CleanWater", &PutPotattoInWater::CleanWater)
        .Field("OutPatattoObj", &PutPotattoInWater::OutPatattoObj)
        .Field("HitParticle", &PutPotattoInWater::HitParticle)
        .Field("basket", &PutPotattoInWater::basket)
        .Field("OnComplete", &PutPotattoInWater::OnComplete)
        .Field("CleaningAnim", &PutPotattoInWater::CleaningAnim)
        .Method("ShowCleaningEffect", &PutPotattoInWater::ShowCleaningEffect)
        .Method("ActivateAll", &PutPotattoInWater::ActivateAll)
        .Method("MoveBackBasket", &PutPotattoInWater::MoveBackBasket)
        .Plays(Engine::Gesture::Release, 1)
        .UsesSlot()
        .ReportsPerGroup("putPotattos");
}

void PutPotattoInWater::OnRelease() {
    InputsHandler::OnRelease();
    HitParticle->Play();
    Steps::HideByScale(GetTransform());
    _positionHandler().PossiblePositions()[0]->Owner().SetActive(true);
    // Marks this potato as done for the group test below, so it must be cleared before that test.
    canDrag = false;
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Vibration().playVibration();
    boxCollider2D->SetEnabled(false);
    if (Steps::AllDone(putPotattos, [](const PutPotattoInWater& p) { return !p.canDrag; }))
        StartSequence(Check());
}

// Runs once the group is in: 0.5 s of pause and 5 s of washing, so the report comes 5.5 s after
// the last release.
Engine::Sequence PutPotattoInWater::Check() {
    HideHints();
    // Raised before the first wait, so its listeners run at the start of the pause, ahead of the
    // timer.
    OnComplete.Invoke();
    co_await Engine::Wait(0.5f);

    ServiceLocator::Services().UI().ShowIngameTaskTime(5);
    // The water has changed after 3.5 s and stays so for the last 1.5 s of the wait.
    Engine::Tween::Fade(*DirtyWater, 1, 3.5f);
    Engine::Tween::Fade(*CleanWater, 0, 3.5f);
    co_await Engine::Wait(5);

    OutPatattoObj->SetActive(true);
    // The dunked pictures belong to the slots, not to the potatoes, so each potato's first slot is
    // hidden in turn. This happens right after the washed ones are shown, with no wait between, so
    // there is no gap.
    for (const auto& potato : putPotattos) {
        Engine::SceneObject& inWater = potato->_positionHandler().PossiblePositions()[0]->Owner();
        // The slot's sprite is optional. Where there is one it is disabled as well, so activating
        // the object again would not bring the picture back.
        if (auto* sprite = inWater.GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
        inWater.SetActive(false);
    }
    Steps::Report(*this);
}

void PutPotattoInWater::ShowCleaningEffect() {
    for (const auto& animator : CleaningAnim)
        animator->SetEnabled(true);
}

void PutPotattoInWater::ActivateAll() {
    // The qualified name calls the base version directly, past any override of StartFunc.
    for (const auto& potato : putPotattos)
        potato->BaseInputHandler::StartFunc();
}

void PutPotattoInWater::MoveBackBasket() {
    // The ease overshoots x 20 slightly before settling. Nothing waits for this slide.
    Engine::Tween::LocalMoveX(*basket, 20, 0.5f).SetEase(Engine::Ease::OutBack);
}

}  // namespace Game
