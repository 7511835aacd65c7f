#pragma once
// SceneMaker: a marker on the sandwich level's scene; it has no fields and does nothing.

#include "engine/core/Component.h"

namespace Game {

class SceneMaker : public Engine::Component {
    ENGINE_COMPONENT(SceneMaker, Engine::Component)
    static void Describe(Engine::TypeBuilder<SceneMaker>& t);
};

}  // namespace Game
