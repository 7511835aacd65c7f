#pragma once
// friesOnPlate: the fried fries, dropped on the plate: they show there, the pan slides away and the plate
// into place; then one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class friesOnPlate : public InputsHandler {
    ENGINE_COMPONENT(friesOnPlate, InputsHandler)
    static void Describe(Engine::TypeBuilder<friesOnPlate>& t);

    // Slid out.
    Engine::Ref<Engine::Transform> Pan;
    // Slid in to local Y 0.
    Engine::Ref<Engine::Transform> plate;

    void OnRelease() override;

private:
    Engine::Sequence Serve();
};

}  // namespace Game
