#pragma once
// FirWood: the firewood, dropped into the stove: the fire shows, the grilling animation starts, the wood
// vanishes and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class FirWood : public InputsHandler {
    ENGINE_COMPONENT(FirWood, InputsHandler)
    static void Describe(Engine::TypeBuilder<FirWood>& t);

    // The burning fire.
    Engine::Ref<Engine::SceneObject> FirAnim;
    // The grilling animation.
    Engine::Ref<Engine::Animator> FryAnim;

    void OnRelease() override;
};

}  // namespace Game
