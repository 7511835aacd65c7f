#pragma once
// oilladd: the oil bottle, dropped on the fish: the two oil layers fade in over 2 s and the pouring
// bottle shows. It reports nothing itself (the pouring bottle reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class oilladd : public InputsHandler {
    ENGINE_COMPONENT(oilladd, InputsHandler)
    static void Describe(Engine::TypeBuilder<oilladd>& t);

    // The pouring bottle.
    Engine::Ref<Engine::SceneObject> AnimObj;
    // Oil layers; start transparent.
    Engine::Ref<Engine::SpriteRenderer> OilLayer;
    Engine::Ref<Engine::SpriteRenderer> OilLayer1;

    void OnRelease() override;
};

}  // namespace Game
