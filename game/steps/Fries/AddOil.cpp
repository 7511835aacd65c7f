/*
 * Swaps the dragged bottle for the pouring one on a release at the slot, then runs the pour as a
 * timed sequence. The tweens run beside the sequence, so only the waits keep the steps in order;
 * from drop to report they add up to 4.8 s.
 */
#include "game/steps/Fries/AddOil.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddOil)
void AddOil::Describe(Engine::TypeBuilder<AddOil>& t) {
    t.Field("OilAnim", &AddOil::OilAnim)
        .Field("oilDrop", &AddOil::oilDrop)
        .Field("OilInPan", &AddOil::OilInPan)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void AddOil::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    OilAnim->Owner().SetActive(true);
    Steps::HideByScale(GetTransform());
    // Disabled before the sequence starts, so that another release does not start a second pour.
    Steps::DisableSelf(*this);
    StartSequence(PourOil());
}

Engine::Sequence AddOil::PourOil() {
    Engine::Tween::LocalRotate(*OilAnim, 100, 0.5f);
    co_await Engine::Wait(0.5f);
    oilDrop->SetActive(true);
    Audio().PlayEatingAndDrinkingSound(EffectSound, 0.2f);
    co_await Engine::Wait(0.2f);
    Engine::Tween::Scale(*OilInPan, 1, 3.1f);
    // Outlasts the 3.1 s growth by 0.1 s, so the stream and its sound stop after the oil is full
    // size.
    co_await Engine::Wait(3.2f);
    oilDrop->SetActive(false);
    Audio().StopEatingAndDrinkingSound();
    co_await Engine::Wait(0.2f);
    Engine::Tween::LocalRotate(*OilAnim, 0, 0.5f);
    // Shorter than the 0.5 s tilt back: the bottle starts to leave while it is still turning
    // upright.
    co_await Engine::Wait(0.2f);
    Engine::Tween::LocalMoveX(*OilAnim, 100, 0.5f);
    co_await Engine::Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
