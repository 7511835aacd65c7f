/*
 * Works in two stages: a press switches the component off and enables RollAnim, and
 * ShowPlacementInBuket later starts the IntoTheCup sequence. That sequence does not await its
 * tweens but keeps step by fixed waits, so a changed duration needs its wait changed too.
 */
#include "game/steps/IceCream/MakeIceRoll.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/Jumps.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(MakeIceRoll)
void MakeIceRoll::Describe(Engine::TypeBuilder<MakeIceRoll>& t) {
    t.Field("RollAnim", &MakeIceRoll::RollAnim)
        .Field("IceCreamRoll", &MakeIceRoll::IceCreamRoll)
        .Field("Buket", &MakeIceRoll::Buket)
        .Field("IceCreamRollInBuket", &MakeIceRoll::IceCreamRollInBuket)
        .Field("isLast", &MakeIceRoll::isLast)
        .Method("ShowPlacementInBuket", &MakeIceRoll::ShowPlacementInBuket)
        .RunsOnce()
        .Plays(Engine::Gesture::Tap, 1);
}

void MakeIceRoll::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    RollAnim->SetEnabled(true);
}

void MakeIceRoll::ShowPlacementInBuket() {
    StartSequence(IntoTheCup());
}

Engine::Sequence MakeIceRoll::IntoTheCup() {
    Tween::LocalMove(*Buket, Engine::Vector3{0, 0, 0}, 0.4f);
    IceCreamRoll->Owner().SetActive(true);
    co_await Wait(0.4f);

    // The wait above equals the cup's 0.4 s slide, so the jump target is read once the cup has
    // arrived.
    Tween::LocalRotate(*IceCreamRoll, 0, 1);
    Steps::JumpTo(*IceCreamRoll, IceCreamRollInBuket->Position(), 3, 1, 1);
    co_await Wait(0.8f);

    // The flying roll is swapped for the seated one while its jump still runs.
    IceCreamRollInBuket->Owner().SetActive(true);
    IceCreamRoll->Owner().SetActive(false);
    // Nothing waits for this 0.5 s slide: the part is reported as it begins, about 1.2 s after the
    // sequence started.
    Tween::LocalMoveX(*Buket, -10, 0.5f).SetEase(Engine::Ease::OutBack);
    HideImage();
    Steps::Report(*this);
}

}  // namespace Game
