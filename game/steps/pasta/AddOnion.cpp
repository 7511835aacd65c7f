/*
 * A tap hands the scene's references to the shared Steps::TipOff sequence and reports once that
 * has finished. Input goes off before the sequence starts, so a second tap cannot tip the plate
 * again or report twice.
 */
#include "game/steps/pasta/AddOnion.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddOnion)
void AddOnion::Describe(Engine::TypeBuilder<AddOnion>& t) {
    t.Field("StartPoint", &AddOnion::StartPoint)
        .Field("EndPoint", &AddOnion::EndPoint)
        .Field("RotationValue", &AddOnion::RotationValue)
        .Field("ParticleObj", &AddOnion::ParticleObj)
        .Field("targetItem", &AddOnion::targetItem)
        .Field("ItemOnPlate", &AddOnion::ItemOnPlate)
        .Field("TimeToScale", &AddOnion::TimeToScale)
        .Field("OnComplete", &AddOnion::OnComplete)
        .Plays(Engine::Gesture::Tap, 1);
}

void AddOnion::OnPress() {
    InputsHandler::OnPress();
    StopHintAnim();
    Steps::DisableSelf(*this);
    StartSequence(IntoThePan());
}

Engine::Sequence AddOnion::IntoThePan() {
    // TimeToScale is passed as the slide time; nothing is scaled by it here. OnComplete goes by
    // address, so this component has to outlive the sequence.
    co_await Steps::TipOff(*this, {.endPoint = EndPoint,
                                   .tilt = RotationValue,
                                   .itemOnPlate = ItemOnPlate,
                                   .target = targetItem,
                                   .slideTime = TimeToScale,
                                   .particles = ParticleObj,
                                   .onLanded = &OnComplete});
    // Reached only after TipOff is done, which is later than OnComplete: listeners there run
    // before the part counts.
    Steps::Report(*this);
}

}  // namespace Game
