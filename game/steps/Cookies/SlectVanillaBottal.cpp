/*
 * Carries the bottle to its place in steps: the press raises its drawing order, the release takes
 * it out of play, and Place moves it, then swaps it for the placed one and reports.
 */
#include "game/steps/Cookies/SlectVanillaBottal.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The drawing order of the held bottle, above the fridge shelves.
constexpr int kVanillaHeldOrder = 9;
}  // namespace

ENGINE_REGISTER(SlectVanillaBottal)
void SlectVanillaBottal::Describe(Engine::TypeBuilder<SlectVanillaBottal>& t) {
    t.Field("TargetBottal", &SlectVanillaBottal::TargetBottal)
        .Plays(Engine::Gesture::Release, 1)
        .Target("TargetBottal");
}

void SlectVanillaBottal::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kVanillaHeldOrder);
}

void SlectVanillaBottal::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Place());
}

Engine::Sequence SlectVanillaBottal::Place() {
    // Awaited, so the clink, the swap and the report come only after the move. The target's
    // position is read before its object is shown.
    co_await Steps::MoveOnto(*this, TargetBottal->Position());
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    TargetBottal->Owner().SetActive(true);
    HideImage();
    Steps::Report(*this);
}

}  // namespace Game
