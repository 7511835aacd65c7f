#pragma once
// CouttingControler: sets up the cutting step when it is enabled: the vegetable jumps onto the board,
// the plate comes in with a small overshoot, and a second later the knife appears.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game {

class CouttingControler : public Engine::Component {
    ENGINE_COMPONENT(CouttingControler, Engine::Component)
    static void Describe(Engine::TypeBuilder<CouttingControler>& t);

    Engine::Ref<Engine::Transform> vagitable;
    Engine::Ref<Engine::Transform> Plate;
    Engine::Ref<Engine::Transform> Knif;
    // The vegetable's and the plate's local targets.
    Engine::Vector3 VagitablePos;
    Engine::Vector3 PlatePos;

    void OnEnable() override;
    // Shows the knife.
    void ShowKnif();
};

}  // namespace Game
