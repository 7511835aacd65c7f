/*
 * Runs a hold-to-work tool whose progress is its clip. The collider stays off until
 * ShowHintAndWorking, then each press starts the buzz, sound, particles and clip together and each
 * release stops them. EndTask, called from outside when the clip is over, clears everything up and
 * reports.
 */
#include "game/steps/pasta/AddChessOnPasta.h"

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

ENGINE_REGISTER(AddChessOnPasta)
void AddChessOnPasta::Describe(Engine::TypeBuilder<AddChessOnPasta>& t) {
    t.Field("ChessChoper", &AddChessOnPasta::ChessChoper)
        .Field("ChessPartilces", &AddChessOnPasta::ChessPartilces)
        .Field("ChessAnim", &AddChessOnPasta::ChessAnim)
        .Field("ChessOnPizza", &AddChessOnPasta::ChessOnPizza)
        .Method("ShowHintAndWorking", &AddChessOnPasta::ShowHintAndWorking)
        .Method("EndTask", &AddChessOnPasta::EndTask)
        .Reports(1)
        .Plays(Engine::Gesture::Hold, 0)
        .PressedInPlace();
}

void AddChessOnPasta::OnStart() {
    InputsHandler::OnStart();
    // Off during the pop-in, so that a press cannot start the clip before the grater is ready.
    boxCollider2D->SetEnabled(false);
    HideHints();
    Engine::Tween::Scale(*ChessChoper, 1, 0.5f).SetEase(Engine::Ease::OutBack);
    // The pop-in takes 0.5 s, so the grater accepts a press during its last 0.1 s.
    Invoke("ShowHintAndWorking", 0.4f);
}

void AddChessOnPasta::ShowHintAndWorking() {
    ShowHints();
    boxCollider2D->SetEnabled(true);
    // Dragging is refused from here on: the grater works where it stands.
    canDrag = false;
}

void AddChessOnPasta::OnPress() {
    InputsHandler::OnPress();
    Vibration().PlayloopVibration();
    Audio().PlayLoopingSound(DragSound, 1);
    ChessPartilces->SetActive(true);
    ChessAnim->SetEnabled(true);
}

void AddChessOnPasta::OnRelease() {
    InputsHandler::OnRelease();
    // Nothing shows the hints again after this, so they guide the first hold only.
    HideHints();
    Vibration().StopVibration();
    Audio().StopSound(AudioType::Loop);
    ChessPartilces->SetActive(false);
    ChessAnim->SetEnabled(false);
}

void AddChessOnPasta::EndTask() {
    canDrag = false;
    HideHints();
    Audio().StopSound(AudioType::Loop);
    // The clip may end while the grater is still held: the buzz stops here, as the release that would
    // stop it may never come once the step is over.
    Vibration().StopVibration();
    // With the collider off no new hold can begin and restart the effects after the end.
    boxCollider2D->SetEnabled(false);
    ChessPartilces->SetActive(false);
    ChessAnim->Owner().SetActive(false);
    ChessOnPizza->SetEnabled(true);
    Steps::PlayStars();
    Steps::Report(*this);
}

}  // namespace Game
