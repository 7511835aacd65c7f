// Reflection of the core's records.

#include "engine/core/SceneObject.h"
#include "game/core/LevelDataSet.h"
#include "game/core/StarsCollection.h"
#include "game/core/StepTasks.h"

namespace Game {

// The compiler checks the member pointers but not the strings: renaming a member leaves its
// registered name as it was until the string is edited too.
ENGINE_REGISTER_RECORD(StepTasks)
void StepTasks::Describe(Engine::TypeBuilder<StepTasks>& t) {
    t.Field("TaskName", &StepTasks::TaskName)
        .Field("LevelParts", &StepTasks::LevelParts)
        .Field("partsCount", &StepTasks::partsCount);
}

ENGINE_REGISTER_RECORD(LevelDataSet)
void LevelDataSet::Describe(Engine::TypeBuilder<LevelDataSet>& t) {
    t.Field("stepTasks", &LevelDataSet::stepTasks);
}

ENGINE_REGISTER_RECORD(StarsCollection)
void StarsCollection::Describe(Engine::TypeBuilder<StarsCollection>& t) {
    // The vector is registered as one field, not star by star.
    t.Field("stars", &StarsCollection::stars);
}

}  // namespace Game
