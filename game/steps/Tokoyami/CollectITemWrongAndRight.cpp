/*
 * Lets the player choose one item out of a group and counts the choices in the shared Itemcount. A
 * press on a right item raises the count, turns its alternatives wrong and starts the jump; the
 * report and the check against TotalItems wait for the landing. A press on a wrong item gives
 * feedback and changes neither the count nor the group.
 */
#include "game/steps/Tokoyami/CollectITemWrongAndRight.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/Tokoyami/Itemcount.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// Higher than the default SortingOrder of 8, so a pressed item draws over those resting at that
// order.
constexpr int kPressedItemOrder = 16;
}

ENGINE_REGISTER(CollectITemWrongAndRight)
void CollectITemWrongAndRight::Describe(Engine::TypeBuilder<CollectITemWrongAndRight>& t) {
    using C = CollectITemWrongAndRight;
    t.Field("IsWrongItem", &C::IsWrongItem)
        .Field("BrokenHeart", &C::BrokenHeart)
        .Field("SortingOrder", &C::SortingOrder)
        .Field("TargetEgg", &C::TargetEgg)
        .Field("JumpPower", &C::JumpPower)
        .Field("AllItemToSetWrong", &C::AllItemToSetWrong)
        .Field("TotalItems", &C::TotalItems)
        .Field("count", &C::count, "only logged")
        .Field("OnEnd", &C::OnEnd)
        .Field("isSelected", &C::isSelected, "runtime")
        .Method("StopWorkingSound", &C::StopWorkingSound)
        .Method("PlayEffectSound", &C::PlayEffectSound)
        .Plays(Engine::Gesture::Tap, 1)
        .ReportsPerGroup("AllItemToSetWrong");
}

void CollectITemWrongAndRight::OnPress() {
    InputsHandler::OnPress();
    // The shared press played it already while draggable; the choice plays it once more.
    Audio().PlayCommonSound(SoundType::Button, 1);
    Steps::RaiseOrder(*this, kPressedItemOrder);
    if (IsWrongItem) {
        BrokenHeart->Play();
        Vibration().playVibration();
        return;
    }
    ++Itemcount::Count;
    canDrag = false;
    isSelected = true;
    // Off from the press on, so that an item is not counted again while it jumps.
    boxCollider2D->SetEnabled(false);
    for (const Engine::Ref<CollectITemWrongAndRight>& other : AllItemToSetWrong) {
        other->IsWrongItem = true;
        other->canDrag = true;
    }
    StartSequence(JumpToPlace());
}

Engine::Sequence CollectITemWrongAndRight::JumpToPlace() {
    co_await Engine::WaitTween(
        Engine::Tween::Jump(GetTransform(), TargetEgg->GetTransform().Position(), JumpPower, 1, 1));
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    HideImage();
    Steps::Report(*this);
    Engine::Log::Info("CompleteTask={}", count);
    if (Itemcount::Count >= TotalItems) {
        Engine::Log::Info("complete");
        // Cleared before OnEnd, so a choice landing later does not run it again. With TotalItems
        // 9, two overlapping jumps can both land after the count has reached 9: the first passes
        // the check, the second finds 0.
        Itemcount::Count = 0;
        OnEnd.Invoke();
    }
}

void CollectITemWrongAndRight::OnRelease() {
    InputsHandler::OnRelease();
    // A chosen item is not wrong, so it skips this and keeps its raised order during the jump.
    if (IsWrongItem) Steps::LowerOrder(*this, SortingOrder);
}

void CollectITemWrongAndRight::StopWorkingSound() {
    Audio().StopSound(AudioType::Loop);
}

void CollectITemWrongAndRight::PlayEffectSound() {
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
}

}  // namespace Game
