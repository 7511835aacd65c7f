#pragma once
// StarsCollection: the star images of one level card, in order.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class SceneObject;
}

namespace Game {

struct StarsCollection {
    ENGINE_RECORD(StarsCollection)
    static void Describe(Engine::TypeBuilder<StarsCollection>& t);

    std::vector<Engine::Ref<Engine::SceneObject>> stars;
};

}  // namespace Game
