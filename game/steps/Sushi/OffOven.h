#pragma once
// OffOven: the rice cooker's switch, tapped: it hides, the cooker's running clip stops, the cap is
// thrown off to the left and one part is reported at once.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class OffOven : public InputsHandler {
    ENGINE_COMPONENT(OffOven, InputsHandler)
    static void Describe(Engine::TypeBuilder<OffOven>& t);

    Engine::Ref<Engine::Animator> OvenAnim;
    // The lid, thrown off.
    Engine::Ref<Engine::Transform> Cap;

    void OnPress() override;
};

}  // namespace Game
