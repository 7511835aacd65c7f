/*
 * Drives a spoon through a repeated scoop and pour. OnPress fills it through Scoop, OnRelease
 * picks the mould and counts it, and DoWorking pours, returns and reports. isSpoonFilled joins the
 * two halves: set by a press, cleared only when a pour has ended. Count selects the bowl's level
 * and decides when the moulds take over.
 */
#include "game/steps/Cookies/AddCreamShape.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/Cookies/RemoveModles.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(AddCreamShape)
void AddCreamShape::Describe(Engine::TypeBuilder<AddCreamShape>& t) {
    // Seven parts in all: one for each of the six pours and one for the finished set.
    t.Field("PlacementPositions", &AddCreamShape::PlacementPositions)
        .Field("CreamOnSpoon", &AddCreamShape::CreamOnSpoon)
        .Field("CreamOnBowl", &AddCreamShape::CreamOnBowl)
        .Field("CreamOnBowlPositions", &AddCreamShape::CreamOnBowlPositions)
        .Field("Count", &AddCreamShape::Count)
        .Field("LiquiedParticle", &AddCreamShape::LiquiedParticle)
        .Field("removeModles", &AddCreamShape::removeModles)
        .Field("orignalPosition", &AddCreamShape::orignalPosition)
        .Field("isSpoonFilled", &AddCreamShape::isSpoonFilled)
        .Plays(Engine::Gesture::DragToSlot, kMoulds + 1)
        .AsManyAsSlots("PlacementPositions")
        .MinLength("CreamOnBowlPositions", kMoulds);
}

void AddCreamShape::OnStart() {
    InputsHandler::OnStart();
    orignalPosition = GetTransform().LocalPosition();
}

void AddCreamShape::OnPress() {
    InputsHandler::OnPress();
    if (isSpoonFilled) return;
    isSpoonFilled = true;
    StartSequence(Scoop());
}

Engine::Sequence AddCreamShape::Scoop() {
    Tween::Scale(*CreamOnSpoon, 1, 0.2f);
    // Count is still the number of earlier pours here, so the first scoop reads entry 0 and the
    // sixth entry 5; beyond the list the level stays where it is.
    if (Count >= 0 && static_cast<size_t>(Count) < CreamOnBowlPositions.size())
        Tween::LocalMoveY(*CreamOnBowl, CreamOnBowlPositions[static_cast<size_t>(Count)], 0.2f);
    co_await Engine::WaitTween(Tween::LocalRotate(GetTransform(), 25.54f, 0.2f));
    Tween::LocalRotate(GetTransform(), 0, 0.1f);
}

void AddCreamShape::OnRelease() {
    InputsHandler::OnRelease();
    IPositionHandler& position = _positionHandler();
    if (!position.IsPosFound()) return;
    const int slot = position.CurrentPositionIndex();
    const auto& slots = position.PossiblePositions();
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return;
    // A mould counts as empty until its filling has started to grow.
    if (slots[static_cast<size_t>(slot)]->LocalScale().x >= 0.1f) return;
    // Counted before the pour starts, so DoWorking already sees this mould included: 6 during the
    // last one.
    ++Count;
    // Off until the spoon is home again, so no press or release can start a second pour meanwhile.
    boxCollider2D->SetEnabled(false);
    StartSequence(DoWorking(slot));
}

Engine::Sequence AddCreamShape::DoWorking(int slot) {
    Engine::Transform& self = GetTransform();
    Engine::Transform& mould = *_positionHandler().PossiblePositions()[static_cast<size_t>(slot)];
    Tween::LocalMove(self, PlacementPositions.at(static_cast<size_t>(slot)), 0.5f);
    co_await Wait(0.5f);

    Tween::LocalRotate(self, 24.54f, 0.2f);
    co_await Wait(0.2f);

    Tween::Scale(*CreamOnSpoon, 0, 1.5f);
    LiquiedParticle->SetActive(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    // Growth starts after 0.8 s and ends at 2.3 s, which is the 1.8 s of pouring plus the 0.5 s
    // return: the mould is full just as the part is reported.
    Tween::Scale(mould, 1, 1.5f).SetDelay(0.8f);
    co_await Wait(1.8f);

    LiquiedParticle->SetActive(false);
    Audio().StopLoopingSound();
    Tween::LocalMove(self, orignalPosition, 0.5f);
    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.5f);

    isSpoonFilled = false;
    boxCollider2D->SetEnabled(true);
    Steps::Report(*this);
    if (Count != kMoulds) co_return;

    boxCollider2D->SetEnabled(false);
    Steps::Report(*this);
    Tween::Scale(self, 0, 0.3f);
    // The qualified name calls the base class's StartFunc itself, bypassing any override. Every
    // mould is started, but only the first shows its hints.
    for (const Engine::Ref<RemoveModles>& mouldScript : removeModles)
        mouldScript->BaseInputHandler::StartFunc();
    if (!removeModles.empty()) removeModles.front()->ShowHints();
}

}  // namespace Game
