#pragma once
// ToppingGrid: shows its grid a second after the object is enabled.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ToppingGrid : public Engine::Component {
    ENGINE_COMPONENT(ToppingGrid, Engine::Component)
    static void Describe(Engine::TypeBuilder<ToppingGrid>& t);

    Engine::Ref<Engine::SceneObject> ActiveGrid;

    void OnEnable() override;
    void ActivationFunc();
};

}  // namespace Game
