#pragma once
// TaskHendler: the one way a step script reports a finished task part: it counts the part with the
// level now loaded, then raises its own event.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Game {

class TaskHendler : public Engine::Component {
    ENGINE_COMPONENT(TaskHendler, Engine::Component)
    static void Describe(Engine::TypeBuilder<TaskHendler>& t);

    Engine::EventList OnComplete;

    void CompleteTask();
};

}  // namespace Game
