#pragma once
// Event: an analytics marker: at its start it sends the task event named EventName.

#include <string>

#include "engine/core/Component.h"

namespace Game {

class Event : public Engine::Component {
    ENGINE_COMPONENT(Event, Engine::Component)
    static void Describe(Engine::TypeBuilder<Event>& t);

    std::string EventName;

    void OnStart() override;
};

}  // namespace Game
