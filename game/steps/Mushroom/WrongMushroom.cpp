/*
 * Plays a refusal, then opens itself for another press. The press closes the collider and sets the
 * animator's bool; OnCompleteAnim undoes both, while the release restores just the drawing order.
 * Release and clip end touch different state, so they may come in either order.
 */
#include "game/steps/Mushroom/WrongMushroom.h"

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The wrong mushroom rises above the others while it complains.
constexpr int kWrongMushroomHeldOrder = 16;
}  // namespace

ENGINE_REGISTER(WrongMushroom)
void WrongMushroom::Describe(Engine::TypeBuilder<WrongMushroom>& t) {
    // The part count is 0 because no path here calls Report.
    t.Field("OnClick", &WrongMushroom::OnClick)
        .Field("SortingOrder", &WrongMushroom::SortingOrder)
        .Field("WrongMashroomAnim", &WrongMushroom::WrongMashroomAnim)
        .Field("EmojyAnim", &WrongMushroom::EmojyAnim)
        .Method("OnCompleteAnim", &WrongMushroom::OnCompleteAnim)
        .Method("PlayEmojy", &WrongMushroom::PlayEmojy)
        .Plays(Engine::Gesture::Tap, 0);
}

void WrongMushroom::OnPress() {
    Steps::RaiseOrder(*this, kWrongMushroomHeldOrder);
    WrongMashroomAnim->SetBool("iswrong", true);
    // Closed so that a second press cannot cut into the reaction. Nothing but OnCompleteAnim opens
    // it again, so the clip has to call that method at its end.
    boxCollider2D->SetEnabled(false);
    InputsHandler::OnPress();
    OnClick.Invoke();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    Vibration().playVibration();
}

void WrongMushroom::OnRelease() {
    InputsHandler::OnRelease();
    // With the default this goes from 16 back to 8; a SortingOrder of 16 or more would leave it no
    // lower than while held.
    Steps::LowerOrder(*this, SortingOrder);
}

void WrongMushroom::OnCompleteAnim() {
    boxCollider2D->SetEnabled(true);
    WrongMashroomAnim->SetBool("iswrong", false);
}

void WrongMushroom::PlayEmojy() {
    EmojyAnim->Restart();
    EmojyAnim->SetEnabled(true);
    EmojyAnim->Play("emojy");
}

}  // namespace Game
