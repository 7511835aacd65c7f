/*
 * Gives feedback for a wrong choice without ending anything: neither handler disables the script,
 * so the item can be pressed again and complains each time.
 */
#include "game/steps/pasta/WrongItem.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(WrongItem)
void WrongItem::Describe(Engine::TypeBuilder<WrongItem>& t) {
    t.Field("BrokenHeart", &WrongItem::BrokenHeart)
        .Field("SortingOrder", &WrongItem::SortingOrder)
        .Plays(Engine::Gesture::Tap, 0);
}

namespace {
// The wrong item rises above the others while it complains.
constexpr int kWrongItemHeldOrder = 16;
}  // namespace

void WrongItem::OnPress() {
    Steps::RaiseOrder(*this, kWrongItemHeldOrder);
    InputsHandler::OnPress();
    BrokenHeart->Play();
    Vibration().playVibration();
}

void WrongItem::OnRelease() {
    InputsHandler::OnRelease();
    // The resting order comes from the field, not from the order before the press, so SortingOrder
    // must suit the scene.
    Steps::LowerOrder(*this, SortingOrder);
}

}  // namespace Game
