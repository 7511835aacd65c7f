/*
 * Turns press, drag and release on an interactive object into movement, sound, vibration and hint
 * changes. OnStart takes the game manager and the PositionHandler; the pointer handlers then act
 * only while canDrag is set, which StartFunc does. Geometry is left to the PositionHandler, while
 * sound and vibration go through the ServiceLocator. A press clears the found flag, and the search
 * made on release may set it again.
 */
#include "game/interaction/BaseInputHandler.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/analytics/CustomAnalyticalmanager.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceLocator.h"
#include "game/core/TaskHendler.h"
#include "game/interaction/InputsHandler.h"
#include "game/interaction/PositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"

namespace Game {

ENGINE_REGISTER(BaseInputHandler)
void BaseInputHandler::Describe(Engine::TypeBuilder<BaseInputHandler>& t) {
    t.Field("EventName", &BaseInputHandler::EventName)
        .Field("taskHendler", &BaseInputHandler::taskHendler)
        .Field("gameManager", &BaseInputHandler::gameManager)
        .Field("boxCollider2D", &BaseInputHandler::boxCollider2D)
        .Field("hint", &BaseInputHandler::hint)
        .Field("HintAnimation", &BaseInputHandler::HintAnimation)
        .Field("DropSound", &BaseInputHandler::DropSound)
        .Field("DragSound", &BaseInputHandler::DragSound)
        .Field("EffectSound", &BaseInputHandler::EffectSound)
        .Field("Hides", &BaseInputHandler::Hides)
        .Field("canDrag", &BaseInputHandler::canDrag)
        .Field("IsRotateAble", &BaseInputHandler::IsRotateAble)
        .Field("isHideAble", &BaseInputHandler::isHideAble)
        .Field("IsBackOrignalPosition", &BaseInputHandler::IsBackOrignalPosition)
        .Field("isToPlayVibration", &BaseInputHandler::isToPlayVibration)
        .Field("IstoPlayAtStart", &BaseInputHandler::IstoPlayAtStart)
        .Field("isToScale", &BaseInputHandler::isToScale)
        .Field("isToShowEvent", &BaseInputHandler::isToShowEvent)
        .Method("StartFunc", &BaseInputHandler::StartFunc)
        .Method("ShowEvent", &BaseInputHandler::ShowEvent)
        .Method("PlayVibration", &BaseInputHandler::PlayVibration)
        .Method("HideImage", &BaseInputHandler::HideImage)
        .Method("ShowHints", &BaseInputHandler::ShowHints)
        .Method("HideHints", &BaseInputHandler::HideHints)
        .Method("StopHintAnim", &BaseInputHandler::StopHintAnim)
        .Method("ShowHintAnim", &BaseInputHandler::ShowHintAnim)
        .Method("ActivateAll", &BaseInputHandler::ActivateAll)
        .Method("DeActivateAll", &BaseInputHandler::DeActivateAll);
}

// InputsHandler defines its handlers inline, so its registration sits here beside its base.
ENGINE_REGISTER(InputsHandler)

IPositionHandler& BaseInputHandler::_positionHandler() const {
    // Usable only after OnStart has filled positionHandler_; an override of OnStart must therefore
    // call the base version.
    return *positionHandler_;
}
IAudioService& BaseInputHandler::Audio() const {
    return ServiceLocator::Services().Audio();
}
IVibrationService& BaseInputHandler::Vibration() const {
    return ServiceLocator::Services().Vibration();
}

void BaseInputHandler::OnStart() {
    gameManager = GameManager::Instance();
    positionHandler_ = Engine::Ref<IPositionHandler>(GetComponent<PositionHandler>());
    // Comes last because StartFunc is virtual: an override can already use both references.
    if (IstoPlayAtStart) StartFunc();
}

void BaseInputHandler::OnPress() {
    if (!canDrag) return;
    // findPos only ever sets this flag to true, so without the reset a missed drop would still
    // read as found from an earlier one.
    _positionHandler().SetIsPosFound(false);
    StopHintAnim();
    HideHints();
    Audio().PlayCommonSound(SoundType::Button, 1);
    PlayVibration();
    if (IsRotateAble) _positionHandler().PlayPickupFeedback();
}

void BaseInputHandler::OnDrag() {
    if (canDrag) _positionHandler().ChangePositionOnDrag();
}

void BaseInputHandler::OnRelease() {
    if (!canDrag) return;
    _positionHandler().findPos();
    _positionHandler().PlayDropFeedback();
    // Does not look at the result of findPos: with the flag set, the object goes back even after a
    // slot was found.
    if (IsBackOrignalPosition) _positionHandler().MoveBackToOrignalPosition();
}

void BaseInputHandler::StartFunc() {
    canDrag = true;
    boxCollider2D->SetEnabled(true);
    ShowHintAnim();
    if (isToScale) {
        Engine::Transform& t = GetTransform();
        // The jump's target is the present local position, so the object lands where it stood.
        Engine::Tween::LocalJump(t, t.LocalPosition(), 1, 1, 1);
    }
    // Invoke takes the method's name as a string, the same one Describe registers; rename them
    // together.
    Invoke("ShowEvent", 0.1f);
}

void BaseInputHandler::ShowEvent() {
    if (isToShowEvent) CustomAnalyticalmanager::TaskDictionary(EventName);
}

void BaseInputHandler::PlayVibration() {
    if (isToPlayVibration) Vibration().playVibration();
}

// Disables the sprite only: the object stays active and its collider is untouched.
void BaseInputHandler::HideImage() {
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

void BaseInputHandler::ShowHints() {
    for (const auto& h : hint)
        h->SetActive(true);
}

// Unlike ShowHints, this obeys isHideAble: while that is false the hints stay up, even though an
// accepted press calls this.
void BaseInputHandler::HideHints() {
    if (hint.empty() || !isHideAble) return;
    for (const auto& h : hint)
        h->SetActive(false);
}

void BaseInputHandler::StopHintAnim() {
    Engine::Animator* animator = HintAnimation.Get();
    if (!animator) return;
    // Switching the animator off can leave its first child at whatever scale the pulse had
    // reached, so the scale is put back to one afterwards, when the animator no longer drives it.
    animator->SetEnabled(false);
    if (Engine::SceneObject* pulse = animator->Owner().Child(0))
        pulse->GetTransform().SetLocalScale(Engine::Vector3::One());
}

void BaseInputHandler::ShowHintAnim() {
    if (Engine::Animator* animator = HintAnimation.Get()) animator->SetEnabled(true);
}

// Each collider in Hides must sit on an object that has an InputsHandler. Only the collider and
// the hint animation change; the other handler's canDrag is left alone, so an object not yet
// started still ignores presses.
void BaseInputHandler::ActivateAll() {
    for (const auto& collider : Hides) {
        collider->SetEnabled(true);
        Engine::Require(collider->Owner().GetComponent<InputsHandler>()).ShowHintAnim();
    }
}

void BaseInputHandler::DeActivateAll() {
    for (const auto& collider : Hides) {
        collider->SetEnabled(false);
        Engine::Require(collider->Owner().GetComponent<InputsHandler>()).StopHintAnim();
    }
}

}  // namespace Game
