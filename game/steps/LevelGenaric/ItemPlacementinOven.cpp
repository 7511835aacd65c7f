/*
 * Hands a released pouring tool over to the toolkit's shared tray sequence. OnRelease locks the
 * tool and starts FillTheTray, which only maps this component's fields onto the options of
 * Steps::OvenTrayFill, so a change to the pouring itself belongs in the toolkit and affects its
 * other users too.
 */
#include "game/steps/LevelGenaric/ItemPlacementinOven.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ItemPlacementinOven)
void ItemPlacementinOven::Describe(Engine::TypeBuilder<ItemPlacementinOven>& t) {
    t.Field("StartPoint", &ItemPlacementinOven::StartPoint, "not read")
        .Field("EndPoint", &ItemPlacementinOven::EndPoint)
        .Field("RotationValue", &ItemPlacementinOven::RotationValue, "degrees")
        .Field("ParticleObj", &ItemPlacementinOven::ParticleObj)
        .Field("targetItem", &ItemPlacementinOven::targetItem)
        .Field("DownItems", &ItemPlacementinOven::DownItems)
        .Field("ObjPos", &ItemPlacementinOven::ObjPos)
        .Field("TargetItemScale", &ItemPlacementinOven::TargetItemScale, "not read")
        .Field("TimeToScale", &ItemPlacementinOven::TimeToScale, "seconds")
        .Field("ChangeAbleImage", &ItemPlacementinOven::ChangeAbleImage)
        .Field("OnComplete", &ItemPlacementinOven::OnComplete)
        .Plays(Engine::Gesture::Release, 1)
        .Target("EndPoint");
}

void ItemPlacementinOven::OnRelease() {
    InputsHandler::OnRelease();
    // Input goes off before the sequence starts, so a second release can't start another pour over
    // the running one.
    Steps::DisableSelf(*this);
    StartSequence(FillTheTray());
}

// The tray-filling sequence the step toolkit keeps (the seed bag of the popcorn runs it too).
Engine::Sequence ItemPlacementinOven::FillTheTray() {
    // TimeToScale feeds both time and growTime, so at its default of 2 each gets 2 seconds, and
    // they can't be set apart from the level. onLeave takes the address of OnComplete, so this
    // component has to stay alive while the sequence may still use it.
    return Steps::OvenTrayFill(*this, {.endPoint = EndPoint,
                                       .tilt = RotationValue,
                                       .particles = ParticleObj,
                                       .pouringImage = ChangeAbleImage,
                                       .grow = targetItem,
                                       .shrink = DownItems,
                                       .time = TimeToScale,
                                       .growTime = TimeToScale,
                                       .leaveTo = ObjPos,
                                       .onLeave = &OnComplete});
}

}  // namespace Game
