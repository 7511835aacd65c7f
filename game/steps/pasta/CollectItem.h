#pragma once
// CollectItem: a marker on the serving items of the pasta; it has no behaviour.

#include "engine/core/Component.h"

namespace Game {

class CollectItem : public Engine::Component {
    ENGINE_COMPONENT(CollectItem, Engine::Component)
    static void Describe(Engine::TypeBuilder<CollectItem>& t);
};

}  // namespace Game
