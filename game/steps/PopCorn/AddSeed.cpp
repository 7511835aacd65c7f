/*
 * Shows the hints at the start and hands the whole pour to the shared OvenTrayFill sequence on
 * release. This class only chooses the settings: where to go, how far to tip, which seeds grow and
 * where to rest afterwards. There is no slot check, so any release sows.
 */
#include "game/steps/PopCorn/AddSeed.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddSeed)
void AddSeed::Describe(Engine::TypeBuilder<AddSeed>& t) {
    // MinLength uses the same kSeeds as OnRelease, so the data rule and the number sown change
    // together.
    t.Field("StartPoint", &AddSeed::StartPoint)
        .Field("EndPoint", &AddSeed::EndPoint)
        .Field("RotationValue", &AddSeed::RotationValue)
        .Field("ParticleObj", &AddSeed::ParticleObj)
        .Field("targetItem", &AddSeed::targetItem)
        .Field("ObjPos", &AddSeed::ObjPos)
        .Field("TargetItemScale", &AddSeed::TargetItemScale)
        .Field("TimeToScale", &AddSeed::TimeToScale)
        .Field("ChangeAbleImage", &AddSeed::ChangeAbleImage)
        .Plays(Engine::Gesture::Release, 1)
        .MinLength("targetItem", static_cast<int>(kSeeds));
}

void AddSeed::OnStart() {
    InputsHandler::OnStart();
    ShowHints();
}

void AddSeed::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    // A bag drawn with fewer seeds sows the ones there are.
    const size_t seeds = std::min(kSeeds, targetItem.size());
    // The seeds to grow are passed as an iterator range, which must not run past the end of
    // targetItem. The clamp above ensures that: 5 entries give min(3, 5) = 3 and 2 entries give 2,
    // while an empty list gives an empty range and nothing grows.
    StartSequence(Steps::OvenTrayFill(
        *this, {.endPoint = EndPoint,
                .tilt = RotationValue,
                .particles = ParticleObj,
                .pouringImage = ChangeAbleImage,
                .grow = {targetItem.begin(), targetItem.begin() + static_cast<std::ptrdiff_t>(seeds)},
                .shrink = {},
                .time = TimeToScale,
                .growTime = 0.3f,
                .leaveTo = ObjPos,
                .onLeave = nullptr}));
}

}  // namespace Game
