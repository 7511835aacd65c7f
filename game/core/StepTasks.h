#pragma once
// StepTasks: one step of a level: the group holding its objects and the parts it needs.

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class SceneObject;
}

namespace Game {

struct StepTasks {
    ENGINE_RECORD(StepTasks)
    static void Describe(Engine::TypeBuilder<StepTasks>& t);

    // A label for designers.
    std::string TaskName;
    // Every object of the step; its name is the step's name in analytics.
    Engine::Ref<Engine::SceneObject> LevelParts;
    // Task parts to report before the step ends.
    int partsCount = 1;
};

}  // namespace Game
