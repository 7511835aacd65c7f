#pragma once
// SushiMoveMent: a cut piece of sushi. Each time it is switched on it jumps onto its place on the plate
// (0.5 s), where the piece as it lies on the plate shows with the coin sound, and it switches itself off.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class SushiMoveMent : public Engine::Component {
    ENGINE_COMPONENT(SushiMoveMent, Engine::Component)
    static void Describe(Engine::TypeBuilder<SushiMoveMent>& t);

    // The piece as it lies on the plate.
    Engine::Ref<Engine::SceneObject> targetSushi;

    void OnEnable() override;

private:
    void Landed();
};

}  // namespace Game
