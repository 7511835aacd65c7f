/*
 * Keeps the grater closed while it pops in, runs the grating between press and release, then plays
 * the change to the oven. Progress passes through isAnimComplete: AnimEnd sets it and OnRelease
 * reads it, so letting go early simply pauses the work and allows another hold. Once it is set,
 * the release leads through EndTask to ToTheOven, which makes the report.
 */
#include "game/steps/PizzaMaker/ChessChopping.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ChessChopping)
void ChessChopping::Describe(Engine::TypeBuilder<ChessChopping>& t) {
    t.Field("ChessChoper", &ChessChopping::ChessChoper)
        .Field("ChessPartilces", &ChessChopping::ChessPartilces)
        .Field("ChessAnim", &ChessChopping::ChessAnim)
        .Field("ChessOnTool", &ChessChopping::ChessOnTool)
        .Field("ChessOnPizza", &ChessChopping::ChessOnPizza)
        .Field("toppingBowls", &ChessChopping::toppingBowls)
        .Field("PizzaHolder", &ChessChopping::PizzaHolder)
        .Field("oven", &ChessChopping::oven)
        .Field("tray", &ChessChopping::tray)
        .Field("isAnimComplete", &ChessChopping::isAnimComplete)
        .Method("ShowHintAndWorking", &ChessChopping::ShowHintAndWorking)
        .Method("AnimEnd", &ChessChopping::AnimEnd)
        .Method("EndTask", &ChessChopping::EndTask)
        .Plays(Engine::Gesture::Hold, 1)
        .DoneWhen("isAnimComplete")
        .PressedInPlace();
}

void ChessChopping::OnStart() {
    InputsHandler::OnStart();
    // Closed until ShowHintAndWorking runs, so the grater cannot be pressed while it is still
    // growing. The 0.5 s delay of that call matches the length of the tween.
    boxCollider2D->SetEnabled(false);
    HideHints();
    Engine::Tween::Scale(*ChessChoper, 1, 0.5f).SetEase(Engine::Ease::OutBack);
    Invoke("ShowHintAndWorking", 0.5f);
}

void ChessChopping::ShowHintAndWorking() {
    BaseInputHandler::StartFunc();
    ShowHints();
    boxCollider2D->SetEnabled(true);
    // Set after StartFunc, so this value stands whatever the base start does. The grater is worked
    // where it is.
    canDrag = false;
}

void ChessChopping::OnPress() {
    InputsHandler::OnPress();
    Vibration().PlayloopVibration();
    Audio().PlayLoopingSound(DragSound, 1);
    ChessPartilces->SetActive(true);
    ChessAnim->SetEnabled(true);
}

void ChessChopping::OnRelease() {
    InputsHandler::OnRelease();
    HideHints();
    Vibration().StopVibration();
    Audio().StopSound(AudioType::Loop);
    ChessPartilces->SetActive(false);
    // The flag is tested here and not acted on in AnimEnd, so a clip that ends during a hold
    // leaves the buzz, sound and particles running until the player lets go.
    if (isAnimComplete) EndTask();
    ChessAnim->SetEnabled(false);
}

void ChessChopping::AnimEnd() {
    isAnimComplete = true;
}

void ChessChopping::EndTask() {
    canDrag = false;
    HideHints();
    Vibration().StopVibration();
    // With the collider off no new press can begin, and so no later release can run the ending
    // twice.
    boxCollider2D->SetEnabled(false);
    ChessPartilces->SetActive(false);
    ChessAnim->SetEnabled(false);
    ChessOnPizza->SetEnabled(true);
    StartSequence(ToTheOven());
}

Engine::Sequence ChessChopping::ToTheOven() {
    using Engine::Tween;
    // Counted from here, the grater leaves at 0.5 s, the bowls and pizza holder at 0.8 s, the oven
    // comes at 1.3 s, the tray moves at 1.8 s and the report follows at 2.3 s. Each wait after a
    // move equals the length of that move, so change them in pairs.
    Steps::PlayStars();
    ChessPartilces->GetTransform().SetLocalScale(Engine::Vector3{0, 0, 0});
    co_await Engine::Wait(0.5f);
    ChessPartilces->SetActive(false);
    Steps::SlideOut(GetTransform(), 20, 0.3f);
    co_await Engine::Wait(0.3f);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Tween::LocalMoveY(*toppingBowls, 7, 0.5f);
    Tween::LocalMoveY(*PizzaHolder, -4.5f, 0.5f);
    co_await Engine::Wait(0.5f);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Tween::LocalMoveY(*oven, 3.35f, 0.5f);
    co_await Engine::Wait(0.5f);
    Tween::LocalMoveY(*tray, -3.26f, 0.5f);
    co_await Engine::Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
