#pragma once
// AddSalt: the salt, dropped on the fish: the shaking bottle shows, the fish makes way for the salted one
// and the salt fades in over 1.5 s. It reports nothing itself (the shaking bottle reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AddSalt : public InputsHandler {
    ENGINE_COMPONENT(AddSalt, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddSalt>& t);

    // The shaking salt bottle.
    Engine::Ref<Engine::SceneObject> AnimBotal;
    // The fish before salting.
    Engine::Ref<Engine::SceneObject> oldFish;
    // Salt on the fish; starts transparent.
    Engine::Ref<Engine::SpriteRenderer> SaltOnFish;

    void OnRelease() override;
};

}  // namespace Game
