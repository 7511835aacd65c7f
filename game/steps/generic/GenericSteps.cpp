// The generic step shapes: tap, release, drop, hold and group steps.

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/generic/DropStep.h"
#include "game/steps/generic/GroupTapStep.h"
#include "game/steps/generic/HoldStep.h"
#include "game/steps/generic/ReleaseStep.h"
#include "game/steps/generic/TapStep.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Gesture;
using Engine::Tween;
using Engine::Wait;

namespace {
// The tap, release, drop and group steps share this; an empty list is valid and shows nothing.
void ShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
    for (const auto& o : objects)
        o->SetActive(true);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------

ENGINE_REGISTER(TapStep)
void TapStep::Describe(Engine::TypeBuilder<TapStep>& t) {
    t.Field("results", &TapStep::results)
        .Field("animators", &TapStep::animators)
        .Field("hideSelf", &TapStep::hideSelf)
        .Field("reportDelay", &TapStep::reportDelay, "seconds")
        .Plays(Gesture::Tap, 1);
}

void TapStep::OnPress() {
    InputsHandler::OnPress();
    // Disabled before anything else, so that another tap during reportDelay cannot bring a second
    // report.
    Steps::DisableSelf(*this);
    ShowAll(results);
    for (const auto& a : animators)
        a->SetEnabled(true);
    if (hideSelf) HideImage();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    // A delay of zero or less reports within this same call; a delay of 1.5 reports a second and a
    // half after the results have appeared.
    if (reportDelay > 0)
        StartSequence(ReportLater());
    else
        Steps::Report(*this);
}

Engine::Sequence TapStep::ReportLater() {
    co_await Wait(reportDelay);
    Steps::Report(*this);
}

// ---------------------------------------------------------------------------------------------------

ENGINE_REGISTER(ReleaseStep)
void ReleaseStep::Describe(Engine::TypeBuilder<ReleaseStep>& t) {
    t.Field("Targetbase", &ReleaseStep::Targetbase)
        .Field("moveTime", &ReleaseStep::moveTime, "seconds")
        .Field("waitAfterMove", &ReleaseStep::waitAfterMove, "seconds")
        .Field("results", &ReleaseStep::results)
        .Plays(Gesture::Release, 1)
        .Target("Targetbase");
}

void ReleaseStep::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Act());
}

Engine::Sequence ReleaseStep::Act() {
    Tween::Move(GetTransform(), Targetbase->Position(), moveTime);
    co_await Wait(waitAfterMove);
    ShowAll(results);
    Audio().PlayDragSound(DropSound, 1, AudioType::Drag);
    Steps::HideByScale(GetTransform());
    Steps::Report(*this);
}

// ---------------------------------------------------------------------------------------------------

ENGINE_REGISTER(DropStep)
void DropStep::Describe(Engine::TypeBuilder<DropStep>& t) {
    t.Field("results", &DropStep::results)
        .Field("heldOrder", &DropStep::heldOrder)
        .Field("restOrder", &DropStep::restOrder)
        .Plays(Gesture::DragToSlot, 1);
}

void DropStep::OnPress() {
    InputsHandler::OnPress();
    if (canDrag) Steps::RaiseOrder(*this, heldOrder);
}

void DropStep::OnRelease() {
    InputsHandler::OnRelease();
    // Away from a slot only the drawing order is put back. The object stays enabled and nothing is
    // reported, so the player can drag it again.
    if (!_positionHandler().IsPosFound()) {
        Steps::LowerOrder(*this, restOrder);
        return;
    }
    Steps::DisableSelf(*this);
    Steps::HideByScale(GetTransform());
    ShowAll(results);
    Audio().PlayDragSound(DragSound, 1, AudioType::Drag);
    Steps::Report(*this);
}

// ---------------------------------------------------------------------------------------------------

ENGINE_REGISTER(HoldStep)
void HoldStep::Describe(Engine::TypeBuilder<HoldStep>& t) {
    t.Field("Mixing", &HoldStep::Mixing)
        .Field("Beater", &HoldStep::Beater)
        .Field("fillbar", &HoldStep::fillbar)
        .Field("ToolShape", &HoldStep::ToolShape)
        .Field("BackValue", &HoldStep::BackValue)
        .Field("isAnimationComplet", &HoldStep::isAnimationComplet)
        .Field("isHolding", &HoldStep::isHolding)
        .Method("OnComplete", &HoldStep::OnComplete)
        .Plays(Gesture::Hold, 1)
        .DoneWhen("isAnimationComplet");
}

// Clears the flag and the bar, so the step starts unfinished even if the flag was stored as true.
void HoldStep::OnStart() {
    InputsHandler::OnStart();
    isAnimationComplet = false;
    fillbar->fillAmount = 0;
    ShowHints();
}

// Starts the hold or resumes it after an early release. The hook runs last, so a derived step
// finds the animator enabled and isHolding already true.
void HoldStep::OnPress() {
    InputsHandler::OnPress();
    Vibration().PlayloopVibration();
    Audio().PlayLoopingSound(EffectSound, 1);
    Mixing->SetEnabled(true);
    isHolding = true;
    HideHints();
    OnHoldBegin();
}

void HoldStep::OnUpdate() {
    if (!isHolding) return;
    // Normalized time passes 1 when a clip runs beyond its end, so it is clamped: 0.4 fills the
    // bar to 40 percent, and 1.3 still shows a full bar. Between holds the bar keeps its last
    // value, because the update returns early.
    fillbar->fillAmount = Engine::Mathf::Clamp01(Mixing->CurrentStateNormalizedTime());
}

// Every release, early or final, first undoes what the press started; otherwise the looping sound
// and the buzz would outlast the hold. Only then does the progress flag decide between waiting for
// another press and finishing.
void HoldStep::OnRelease() {
    InputsHandler::OnRelease();
    Vibration().StopVibration();
    Audio().StopSound(AudioType::Loop);
    Mixing->SetEnabled(false);
    isHolding = false;
    OnHoldEnd();
    if (!isAnimationComplet) {
        if (ShowsHintsAfterEarlyRelease())
            ShowHints();
        else
            HideHints();
        // The object is still enabled here, so the next press can carry on with the action.
        return;
    }
    Steps::DisableSelf(*this);
    StartSequence(Finish());
}

// ToolShape and Beater are both optional. The new sprite goes on this object, while the slide
// moves Beater if it is set and this object if not. The report waits one second from the start of
// the slide.
Engine::Sequence HoldStep::Finish() {
    if (ToolShape)
        if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sprite = ToolShape;
    Engine::Transform& tool = Beater ? *Beater : GetTransform();
    Steps::SlideOut(tool, BackValue, 1);
    co_await Wait(1);
    Steps::Report(*this);
}

// The clip reaches this through the name registered in Describe, so the two must stay in step. It
// only sets the flag: the step finishes on the next release, not at the clip's end.
void HoldStep::OnComplete() {
    isAnimationComplet = true;
}

// ---------------------------------------------------------------------------------------------------

ENGINE_REGISTER(GroupTapStep)
void GroupTapStep::Describe(Engine::TypeBuilder<GroupTapStep>& t) {
    t.Field("group", &GroupTapStep::group)
        .Field("results", &GroupTapStep::results)
        .Field("ChangeShape", &GroupTapStep::ChangeShape)
        .Field("isDone", &GroupTapStep::isDone)
        .Plays(Gesture::Tap, 1)
        .ReportsPerGroup("group");
}

void GroupTapStep::OnPress() {
    InputsHandler::OnPress();
    // A member that has already acted ignores further presses, so a finished group cannot report
    // again.
    if (isDone) return;
    Steps::DisableSelf(*this);
    // The group includes this object, so the flag must be set before the AllDone check below;
    // otherwise the last member would count itself as unfinished and no one would report.
    isDone = true;
    if (ChangeShape)
        if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sprite = ChangeShape;
    ShowAll(results);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    if (Steps::AllDone(group, [](const GroupTapStep& s) { return s.isDone; })) Steps::Report(*this);
}

}  // namespace Game
