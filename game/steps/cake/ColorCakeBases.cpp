/*
 * The release disables the layer and starts a sequence that moves it to the target, swaps it for
 * the target object and reports.
 */
#include "game/steps/cake/ColorCakeBases.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ColorCakeBases)
void ColorCakeBases::Describe(Engine::TypeBuilder<ColorCakeBases>& t) {
    t.Field("Targetbase", &ColorCakeBases::Targetbase)
        .Plays(Engine::Gesture::Release, 1)
        .Target("Targetbase");
}

void ColorCakeBases::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(PutOn());
}

Engine::Sequence ColorCakeBases::PutOn() {
    Engine::Tween::Move(GetTransform(), Targetbase->GetTransform().Position(), 0.5f);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    // The tween itself is not awaited; this wait only has the same 0.5 s length. Change both
    // together, or the swap comes before or after the arrival.
    co_await Engine::Wait(0.5f);
    HideImage();
    Targetbase->SetActive(true);
    Steps::Report(*this);
}

}  // namespace Game
