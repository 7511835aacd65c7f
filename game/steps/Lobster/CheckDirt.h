#pragma once
// CheckDirt: a marker on a dirty part of the level's template; it does nothing itself.

#include "engine/core/Component.h"

namespace Game {

class CheckDirt : public Engine::Component {
    ENGINE_COMPONENT(CheckDirt, Engine::Component)
    static void Describe(Engine::TypeBuilder<CheckDirt>& t);
};

}  // namespace Game
