// Reflection of the rectangles dragged objects are held in.

#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/PlayAbleArea.h"
#include "game/interaction/SpicificAreaForTask.h"
#include "game/interaction/TaskPlayAbleArea.h"

namespace Game {

namespace {
// The area classes each declare the same four fields themselves, so the member pointers are formed
// from T; a type that lacks one of them does not compile. Calling this from each Describe keeps
// the registered names the same for every kind of area.
template <typename T>
void DescribeBounds(Engine::TypeBuilder<T>& t) {
    t.Field("minXPos", &T::minXPos)
        .Field("minYPos", &T::minYPos)
        .Field("maxXPos", &T::maxXPos)
        .Field("maxYPos", &T::maxYPos);
}
}  // namespace

ENGINE_REGISTER(PlayAbleArea)
void PlayAbleArea::Describe(Engine::TypeBuilder<PlayAbleArea>& t) {
    DescribeBounds(t);
}
ENGINE_REGISTER(TaskPlayAbleArea)
void TaskPlayAbleArea::Describe(Engine::TypeBuilder<TaskPlayAbleArea>& t) {
    DescribeBounds(t);
}
ENGINE_REGISTER(SpicificAreaForTask)
void SpicificAreaForTask::Describe(Engine::TypeBuilder<SpicificAreaForTask>& t) {
    DescribeBounds(t);
}

}  // namespace Game
