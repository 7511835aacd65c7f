/*
 * Bakes in three stages within one sequence: tray in, smoke and timer, tray out. The release
 * switches the handler off first, so a second bake cannot start beside the first. The stages take
 * 0.5, 3 and 0.5 s, which puts the report 4 s after the release.
 */
#include "game/steps/PizzaMaker/PlacePizza.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PlacePizza)
void PlacePizza::Describe(Engine::TypeBuilder<PlacePizza>& t) {
    t.Field("tray", &PlacePizza::tray)
        .Field("PizzaOnTray", &PlacePizza::PizzaOnTray)
        .Field("smokeParticle", &PlacePizza::smokeParticle)
        .Plays(Engine::Gesture::Release, 1);
}

void PlacePizza::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Bake());
}

Engine::Sequence PlacePizza::Bake() {
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    PizzaOnTray->SetActive(true);
    Steps::HideByScale(GetTransform());
    Engine::Tween::LocalMove(*tray, Engine::Vector3{0, 0, 0}, 0.5f);
    co_await Engine::Wait(0.5f);
    // DragSound serves as the baking loop here. It and the looping vibration run until they are
    // stopped, so both need their stop calls after the 3 s wait.
    Audio().PlayLoopingSound(DragSound, 1);
    Vibration().PlayloopVibration();
    PizzaOnTray->SetActive(false);
    smokeParticle->SetActive(true);
    Steps::ShowTaskTime(3);
    co_await Engine::Wait(3);
    Audio().StopSound(AudioType::Loop);
    Vibration().StopVibration();
    smokeParticle->SetActive(false);
    // The same height that ChessChopping gives its tray when it lowers it.
    Engine::Tween::LocalMoveY(*tray, -3.26f, 0.5f);
    co_await Engine::Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
