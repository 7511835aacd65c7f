#pragma once
// CollectMEat: a marker on the sauce's meat step; it has no fields and does nothing.

#include "engine/core/Component.h"

namespace Game {

class CollectMEat : public Engine::Component {
    ENGINE_COMPONENT(CollectMEat, Engine::Component)
    static void Describe(Engine::TypeBuilder<CollectMEat>& t);
};

}  // namespace Game
