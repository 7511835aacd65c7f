/*
 * Turns one press and release into one collected part. The press changes the drawing order and
 * runs the event list; the release switches the handler off, starts a 0.3 s flight as a sequence
 * and goes straight on to the stars, sound and report. The part is therefore counted without
 * waiting for the flight to end.
 */
#include "game/steps/Mushroom/GetMushroom.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameServices.h"
#include "game/services/IVfx.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The picked mushroom draws above the others.
constexpr int kRightMushroomHeldOrder = 20;
}  // namespace

ENGINE_REGISTER(GetMushroom)
void GetMushroom::Describe(Engine::TypeBuilder<GetMushroom>& t) {
    t.Field("OnClick", &GetMushroom::OnClick)
        .Field("targetPos", &GetMushroom::targetPos)
        .Field("EmojyAnim", &GetMushroom::EmojyAnim)
        .Method("PlayEmojy", &GetMushroom::PlayEmojy)
        .Plays(Engine::Gesture::Release, 1)
        .Target("targetPos");
}

void GetMushroom::OnPress() {
    InputsHandler::OnPress();
    OnClick.Invoke();
    // 20 is above the 16 that a pressed WrongMushroom takes, so this one draws in front of it.
    Steps::RaiseOrder(*this, kRightMushroomHeldOrder);
}

void GetMushroom::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(IntoTheBasket());
    Steps::PlayStars();
    Audio().PlayCommonSound(SoundType::Win, 1);
    Steps::Report(*this);
}

Engine::Sequence GetMushroom::IntoTheBasket() {
    co_await Engine::WaitTween(Engine::Tween::Move(GetTransform(), targetPos->Position(), 0.3f));
    // The swap waits for the tween to finish. Hiding the flying mushroom and showing the one at
    // the target in the same step leaves no gap between them.
    HideImage();
    targetPos->Owner().SetActive(true);
}

void GetMushroom::PlayEmojy() {
    EmojyAnim->Restart();
    EmojyAnim->SetEnabled(true);
    EmojyAnim->Play("hapy emojy");
}

}  // namespace Game
