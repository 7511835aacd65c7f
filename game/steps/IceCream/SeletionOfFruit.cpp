/*
 * Splits its work between the two ends of a gesture: the press fires the OnClick event and raises
 * the drawing order, and the release, with no slot check, hides the fruit, plays the effects and
 * reports.
 */
#include "game/steps/IceCream/SeletionOfFruit.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IVfx.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The drawing order of the held fruit, above the scene.
constexpr int kFruitHeldOrder = 20;
}  // namespace

ENGINE_REGISTER(SeletionOfFruit)
void SeletionOfFruit::Describe(Engine::TypeBuilder<SeletionOfFruit>& t) {
    t.Field("OnClick", &SeletionOfFruit::OnClick).Plays(Engine::Gesture::Release, 1);
}

void SeletionOfFruit::OnPress() {
    InputsHandler::OnPress();
    OnClick.Invoke();
    Steps::RaiseOrder(*this, kFruitHeldOrder);
}

void SeletionOfFruit::OnRelease() {
    InputsHandler::OnRelease();
    HideImage();
    // Switched off before the report, so one fruit gives one part.
    Steps::DisableSelf(*this);
    ServiceLocator::Services().Vfx().PlayStarParticles();
    Audio().PlayCommonSound(SoundType::Win, 1);
    Steps::Report(*this);
}

}  // namespace Game
