#pragma once
// VagitableCuttingSelection: a marker on the sauce's cutting step; it has no fields and does nothing.

#include "engine/core/Component.h"

namespace Game {

class VagitableCuttingSelection : public Engine::Component {
    ENGINE_COMPONENT(VagitableCuttingSelection, Engine::Component)
    static void Describe(Engine::TypeBuilder<VagitableCuttingSelection>& t);
};

}  // namespace Game
