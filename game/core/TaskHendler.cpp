/*
 * Passes a finished task part on to the level manager, then raises the component's event.
 */
#include "game/core/TaskHendler.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"

namespace Game {

ENGINE_REGISTER(TaskHendler)
void TaskHendler::Describe(Engine::TypeBuilder<TaskHendler>& t) {
    t.Field("OnComplete", &TaskHendler::OnComplete)
        .Method("CompleteTask", &TaskHendler::CompleteTask)
        .Reports(1);
}

void TaskHendler::CompleteTask() {
    // The level manager is looked up on each call, not cached.
    GameManager::Instance()->levelManager->CompleteTask();
    OnComplete.Invoke();
}

}  // namespace Game
