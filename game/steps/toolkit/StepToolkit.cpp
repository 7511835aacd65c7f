/*
 * Holds the shared actions that step scripts are built from: short calls that change state at
 * once, and sequences that play tweens with waits between them. Tweens run on their own, so a wait
 * shorter than its tween lets moves overlap. The sequences suspend between steps, so the script
 * and the objects named in their options must outlive them. Those that report do so as their last
 * act.
 */
#include "game/steps/toolkit/StepToolkit.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/EventList.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/StoredSettings.h"
#include "game/analytics/CustomAnalyticalmanager.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/core/TaskHendler.h"
#include "game/interaction/BaseInputHandler.h"
#include "game/interaction/IPositionHandler.h"
#include "game/interaction/InputsHandler.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameServices.h"
#include "game/services/IGameUi.h"
#include "game/services/IVfx.h"
#include "game/services/IVibrationService.h"

namespace Game::Steps {

using Engine::Tween;
using Engine::Wait;

// Both switches are needed: canDrag alone does not stop a press, as tap and hold steps work with
// it off.
void DisableSelf(BaseInputHandler& script) {
    script.canDrag = false;
    script.boxCollider2D->SetEnabled(false);
}

void EnableSelf(BaseInputHandler& script) {
    script.canDrag = true;
    script.boxCollider2D->SetEnabled(true);
}

// Each call passes on one CompleteTask, so a step that could be pressed again disables itself
// before calling it.
void Report(BaseInputHandler& script) {
    script.taskHendler->CompleteTask();
}

// With the default times the report comes after 0.5 + 0.2 + 2 + 0.5 + 0.5 = 3.7 seconds. The
// options are taken by value so that they last across the waits.
Engine::Sequence Pour(BaseInputHandler& script, PourOptions o) {
    Engine::Transform& self = script.GetTransform();
    Tween::LocalMove(self, o.endPoint->LocalPosition(), o.moveTime);
    co_await Wait(o.waitAfterMove);

    Tween::LocalRotate(self, o.tilt, o.tiltTime);
    co_await Wait(o.waitAfterTilt);

    o.particles->SetActive(true);
    Tween::Fade(*o.content, 0, o.time);
    script.Audio().PlayLoopingSound(o.loopSound ? o.loopSound : script.EffectSound, 1);
    // The delay comes on top of the duration: with 0.6 and 2 the target is full 2.6 seconds into
    // the pour, after the particles have stopped at 2.
    Tween::Scale(*o.target, o.targetScale, o.time).SetDelay(o.targetDelay);
    co_await Wait(o.time);

    o.particles->SetActive(false);
    script.Audio().StopSound(AudioType::Loop);
    Tween::LocalRotate(self, 0, o.untiltTime);
    co_await Wait(o.waitAfterUntilt);

    // The slide out wins if both are set; with neither the source stays where it is, but the wait
    // below still runs.
    if (o.slideOutX)
        SlideOut(self, *o.slideOutX, o.leaveTime);
    else if (o.leaveTo)
        Tween::LocalMove(self, *o.leaveTo, o.leaveTime);
    co_await Wait(o.waitAfterLeave);

    if (o.report) Report(script);
}

Engine::Sequence Scoop(BaseInputHandler& script, ScoopOptions o) {
    Engine::Transform& self = script.GetTransform();
    if (auto* sprite = script.Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(true);
    Tween::LocalRotate(self, o.tilt, o.tiltTime);
    co_await Wait(o.waitAfterTilt);
    Tween::Fade(*o.content, 1, o.fadeTime);
    // With the defaults this wait is half the fade, so the spoon turns back while its content is
    // still appearing. The sequence then ends without waiting for that turn.
    co_await Wait(o.waitAfterFade);
    Tween::LocalRotate(self, 0, o.backTime);
}

void HandOver(BaseInputHandler& next, Engine::SceneObject* marker) {
    next.boxCollider2D->SetEnabled(true);
    if (marker) marker->SetActive(true);
    // The qualified call runs the base version even where the step's class has its own StartFunc.
    next.BaseInputHandler::StartFunc();
}

void HandOverTo(Engine::SceneObject& next) {
    Engine::Require(next.GetComponent<Engine::BoxCollider2D>()).SetEnabled(true);
    Engine::Require(next.GetComponent<InputsHandler>()).BaseInputHandler::StartFunc();
}

Tween SlideOut(Engine::Transform& t, float localX, float duration, Engine::Ease ease) {
    return Tween::LocalMoveX(t, localX, duration).SetEase(ease);
}

// Writes an absolute order and saves no earlier one, so the caller must hand LowerOrder the
// resting value.
void RaiseOrder(BaseInputHandler& script, int order) {
    Engine::Require(script.Owner().GetComponent<Engine::SpriteRenderer>()).sortingOrder = order;
}

void LowerOrder(BaseInputHandler& script, int order) {
    RaiseOrder(script, order);
}

void HideByScale(Engine::Transform& t) {
    t.SetLocalScale(Engine::Vector3{0, 0, 0});
}

Tween Hop(Engine::Transform& t, float duration) {
    return Tween::LocalJump(t, t.LocalPosition(), 1, 1, duration);
}

Tween ShowWithHop(Engine::SceneObject& object, float duration) {
    object.SetActive(true);
    return Hop(object.GetTransform(), duration);
}

// Refreshes the slot search before its result is read. After a hit, later calls give false until
// something turns canDrag on again.
bool ReachedSlot(BaseInputHandler& script) {
    IPositionHandler& position = script._positionHandler();
    position.findPos();
    if (!position.IsPosFound() || !script.canDrag) return false;
    script.canDrag = false;
    return true;
}

void TaskEvent(const BaseInputHandler& script) {
    CustomAnalyticalmanager::TaskDictionary(script.EventName);
}

void SurfaceToolOn(BaseInputHandler& script, const SurfaceToolOptions& o) {
    if (Engine::SceneObject* effect = o.effect.Get()) effect->SetActive(true);
    if (Engine::Animator* animator = o.animator.Get()) animator->SetEnabled(true);
    if (o.loopSound) script.Audio().PlayLoopingSound(o.loopSound, 1);
    if (o.vibrate) script.Vibration().PlayloopVibration();
}

// Tests the same options as SurfaceToolOn, so it needs the same set, or a loop or buzz would go on
// after the release.
void SurfaceToolOff(BaseInputHandler& script, const SurfaceToolOptions& o) {
    if (Engine::SceneObject* effect = o.effect.Get()) effect->SetActive(false);
    if (Engine::Animator* animator = o.animator.Get()) animator->SetEnabled(false);
    if (o.loopSound) script.Audio().StopSound(AudioType::Loop);
    if (o.vibrate) script.Vibration().StopVibration();
}

namespace {
Engine::Sequence SlideOutThenReport(BaseInputHandler& script, float slideOutX, float slideTime) {
    SlideOut(script.GetTransform(), slideOutX, slideTime);
    co_await Wait(slideTime);
    Report(script);
}
}  // namespace

// True comes back at once, while the slide is still running; the report follows slideTime seconds
// later.
bool FinishSurface(BaseInputHandler& script, bool surfaceDone, float slideOutX, float slideTime) {
    if (!surfaceDone) return false;
    DisableSelf(script);
    script.StartSequence(SlideOutThenReport(script, slideOutX, slideTime));
    return true;
}

// The wait is not tied to the move: a shorter one gives control back while the object still
// travels.
Engine::Sequence MoveOnto(BaseInputHandler& script, Engine::Vector3 target, float moveTime, float wait) {
    Tween::Move(script.GetTransform(), target, moveTime);
    co_await Wait(wait);
}

void Restart(Engine::Animator& animator) {
    animator.Restart();
}

void ShowTaskTime(float seconds) {
    ServiceLocator::Services().UI().ShowIngameTaskTime(seconds);
}

void PlayStars() {
    ServiceLocator::Services().Vfx().PlayStarParticles();
}

bool SoundOn() {
    // The stored switch is inverted: 0 means sound on and any other value means off.
    return Engine::StoredSettings::GetInt(GameConstants::soundStatus) == 0;
}

Engine::Sequence JumpOnto(BaseInputHandler& script, Engine::Ref<Engine::Transform> target, float power,
                          float duration) {
    // The target's position is read once, before the hop, so a target that moves meanwhile is not
    // followed.
    co_await Engine::WaitTween(Tween::Jump(script.GetTransform(), target->Position(), power, 1, duration));
    script.HideImage();
    target->Owner().SetActive(true);
}

// With the default times the report comes 0.5 + 4 + 0.5 + 0.5 = 5.5 seconds after the start.
Engine::Sequence CoveredPanBoil(BaseInputHandler& script, CoveredPanBoilOptions o) {
    co_await Wait(o.waitBeforeLid);
    o.panCap->SetActive(true);
    for (const Engine::Ref<Engine::SceneObject>& covered : o.covered)
        covered->SetActive(false);
    if (o.showBoilingObject) o.boiling->Owner().SetActive(true);
    o.boiling->SetEnabled(true);
    ServiceLocator::Services().UI().ShowIngameTaskTime(o.boilTime);
    co_await Wait(o.boilTime);

    Engine::Transform& cap = o.panCap->GetTransform();
    Tween::MoveY(cap, o.lidLiftY, o.lidMoveTime);
    co_await Wait(o.lidMoveTime);
    Tween::MoveX(cap, o.lidAwayX, o.lidMoveTime);
    co_await Wait(o.lidMoveTime);
    Report(script);
}

// Makes no report, so the caller has to follow it with one if the step needs it. With the default
// slideTime it lasts 3 seconds, including the final slide away.
Engine::Sequence TipOff(BaseInputHandler& script, TipOffOptions o) {
    Engine::Transform& self = script.GetTransform();
    Tween::LocalMove(self, o.endPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);
    Tween::LocalRotate(self, o.tilt, 0.2f);
    co_await Wait(0.2f);

    if (Engine::SceneObject* particles = o.particles.Get()) particles->SetActive(true);
    Tween::LocalMove(o.itemOnPlate->GetTransform(), Engine::Vector3{1.7f, 0.3f, 0}, o.slideTime);
    co_await Wait(o.slideTime);

    script.Audio().PlayDragSound(script.EffectSound, 1, AudioType::Drag);
    o.target->SetEnabled(true);
    if (o.onLanded) o.onLanded->Invoke();
    o.itemOnPlate->SetEnabled(false);
    co_await Wait(0.1f);

    if (Engine::SceneObject* particles = o.particles.Get()) particles->SetActive(false);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);
    Tween::MoveX(self, 20, 1).SetEase(Engine::Ease::OutBack);
    co_await Wait(1);
}

Engine::Sequence OvenTrayFill(BaseInputHandler& script, OvenTrayOptions o) {
    Engine::Transform& self = script.GetTransform();
    co_await Wait(0.2f);
    const Engine::Vector3 end = o.endPoint->LocalPosition();
    Tween::LocalMove(self, end, 0.5f);
    co_await Wait(0.5f);

    script.HideHints();
    if (o.pouringImage)
        Engine::Require(script.Owner().GetComponent<Engine::SpriteRenderer>()).sprite = o.pouringImage;
    Tween::LocalRotate(self, o.tilt, 0.2f);
    co_await Wait(0.3f);

    // Puts the tool exactly on the end point, so the shake starts from there whatever the move
    // left.
    self.SetLocalPosition(end);
    // Eight passes of 0.2 seconds take 1.6, and an even count ends back at the start; the shake
    // stops 0.6 seconds after the items begin to scale.
    Tween::LocalMove(self, {end.x + 0.2f, end.y + 0.2f, 0}, 0.2f).SetLoops(8, Engine::LoopType::Yoyo);
    o.particles->SetActive(true);
    script.Audio().PlayLoopingSoundFor(script, script.EffectSound, 1);
    co_await Wait(1);

    for (const Engine::Ref<Engine::Transform>& item : o.shrink)
        Tween::Scale(*item, 0, o.growTime);
    for (const Engine::Ref<Engine::Transform>& item : o.grow)
        Tween::Scale(*item, 1, o.growTime);
    // This wait follows time, not growTime: items given a longer growTime keep scaling while the
    // tool turns back and leaves.
    co_await Wait(o.time);

    o.particles->SetActive(false);
    script.Audio().StopLoopingSoundOf(script);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);

    Tween::Move(self, o.leaveTo->Position(), 1).SetEase(Engine::Ease::OutBack);
    if (o.onLeave) o.onLeave->Invoke();
    co_await Wait(1);
    Report(script);
}

Tween FadeBy(Engine::SpriteRenderer& renderer, float change, float duration) {
    // Works from the alpha at the moment of the call, so a call during a running fade builds on
    // the value reached so far. An alpha of 0.2 with a change of -0.5 fades to 0, not to -0.3.
    return Tween::Fade(renderer, std::clamp(renderer.color.a + change, 0.f, 1.f), duration);
}

}  // namespace Game::Steps
