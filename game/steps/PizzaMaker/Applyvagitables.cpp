/*
 * Swaps the tapped bowl for the vegetables on the pizza and counts the part when their growth
 * ends. The press does the swap, the sound and the buzz at once, then hands over to a sequence
 * that waits for the tween and reports. The handler is switched off first, so no second tap can
 * start another sequence.
 */
#include "game/steps/PizzaMaker/Applyvagitables.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Applyvagitables)
void Applyvagitables::Describe(Engine::TypeBuilder<Applyvagitables>& t) {
    t.Field("VagitablesOnPizza", &Applyvagitables::VagitablesOnPizza)
        .Field("toppingBowls", &Applyvagitables::toppingBowls)
        .Field("oven", &Applyvagitables::oven)
        .Field("tray", &Applyvagitables::tray)
        .Field("PizzaHolder", &Applyvagitables::PizzaHolder)
        .Plays(Engine::Gesture::Tap, 1);
}

void Applyvagitables::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    HideImage();
    VagitablesOnPizza->Owner().SetActive(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Vibration().playVibration();
    StartSequence(PopIn());
}

Engine::Sequence Applyvagitables::PopIn() {
    // The tween grows from whatever scale the vegetables already have, so they must start below 1
    // for the pop to show. OutBack overshoots 1 a little before settling on it.
    co_await Engine::WaitTween(
        Engine::Tween::Scale(*VagitablesOnPizza, 1, 0.3f).SetEase(Engine::Ease::OutBack));
    Steps::Report(*this);
}

}  // namespace Game
