#pragma once
// AddRedsouceOnPan: the red sauce. A tap starts the pouring animation, whose event ActiveSouce shows
// the sauce in the pot. It reports nothing itself: the level reports the part, for example from the end
// of the pouring animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class AddRedsouceOnPan : public InputsHandler {
    ENGINE_COMPONENT(AddRedsouceOnPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddRedsouceOnPan>& t);

    Engine::Ref<Engine::Animator> Anim;
    // The sauce in the pot, shown by ActiveSouce.
    Engine::Ref<Engine::SceneObject> SouceInKattel;

    void OnPress() override;
    void ActiveSouce();
};

}  // namespace Game
