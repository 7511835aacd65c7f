/*
 * A tap runs the shared Steps::TipOff sequence, then a covered wait, then the report. Input is
 * turned off before the sequence starts, so one bowl gives one run and one report.
 */
#include "game/steps/pasta/BoliedPasta.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(BoliedPasta)
void BoliedPasta::Describe(Engine::TypeBuilder<BoliedPasta>& t) {
    t.Field("StartPoint", &BoliedPasta::StartPoint)
        .Field("EndPoint", &BoliedPasta::EndPoint)
        .Field("Cap", &BoliedPasta::Cap)
        .Field("Smoke", &BoliedPasta::Smoke)
        .Field("RotationValue", &BoliedPasta::RotationValue)
        .Field("targetItem", &BoliedPasta::targetItem)
        .Field("ItemOnPlate", &BoliedPasta::ItemOnPlate)
        .Field("TimeToScale", &BoliedPasta::TimeToScale)
        .Plays(Engine::Gesture::Tap, 1);
}

void BoliedPasta::OnPress() {
    InputsHandler::OnPress();
    StopHintAnim();
    Steps::DisableSelf(*this);
    StartSequence(IntoThePot());
}

Engine::Sequence BoliedPasta::IntoThePot() {
    // No particles and no landing event are passed: what follows the pasta is done below, after
    // the whole tip is over and not as the pasta lands.
    co_await Steps::TipOff(*this, {.endPoint = EndPoint,
                                   .tilt = RotationValue,
                                   .itemOnPlate = ItemOnPlate,
                                   .target = targetItem,
                                   .slideTime = TimeToScale,
                                   .particles = {},
                                   .onLanded = nullptr});
    // Cap refers to a Transform, so the lid is switched on through its owning object.
    Cap->Owner().SetActive(true);
    Smoke->SetActive(true);
    // This time and the wait below are both 3 and must be changed together, or the displayed time
    // and the report drift apart.
    Steps::ShowTaskTime(3);
    co_await Engine::Wait(3);
    Steps::Report(*this);
}

}  // namespace Game
