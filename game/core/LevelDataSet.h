#pragma once
// LevelDataSet: a level's steps in playing order.

#include <vector>

#include "game/core/StepTasks.h"

namespace Game {

struct LevelDataSet {
    ENGINE_RECORD(LevelDataSet)
    static void Describe(Engine::TypeBuilder<LevelDataSet>& t);

    std::vector<StepTasks> stepTasks;
};

}  // namespace Game
