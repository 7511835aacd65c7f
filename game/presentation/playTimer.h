#pragma once
// playTimer: keeps a ticking sound object on while its panel is shown.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class playTimer : public Engine::Component {
    ENGINE_COMPONENT(playTimer, Engine::Component)
    static void Describe(Engine::TypeBuilder<playTimer>& t);

    Engine::Ref<Engine::SceneObject> timmerSound;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
