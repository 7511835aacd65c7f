/*
 * Hands EventName to the analytics manager when the object starts; the name is set through the
 * reflected field.
 */
#include "game/behaviours/Event.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/analytics/CustomAnalyticalmanager.h"

namespace Game {

ENGINE_REGISTER(Event)
void Event::Describe(Engine::TypeBuilder<Event>& t) {
    t.Field("EventName", &Event::EventName);
}

void Event::OnStart() {
    CustomAnalyticalmanager::TaskDictionary(EventName);
}

}  // namespace Game
