#pragma once
// PlaceVagitable: a vegetable put on the board. Released (anywhere; a plain tap does it too), it shows
// lying on the board and reports one part. Its ActivateAll (bound by the level) switches on the
// colliders of Shows and their hint pulses, not those of Hides.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class BoxCollider2D;
class SceneObject;
}  // namespace Engine

namespace Game {

class PlaceVagitable : public InputsHandler {
    ENGINE_COMPONENT(PlaceVagitable, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlaceVagitable>& t);

    // The vegetable on the board.
    Engine::Ref<Engine::SceneObject> VagitableOnWood;
    // Kept for the designers (not read).
    bool isToshowStart = true;
    // Colliders switched on by ActivateAll; each on an object with a step script.
    std::vector<Engine::Ref<Engine::BoxCollider2D>> Shows;

    void OnRelease() override;
    // Hides the base's ActivateAll: works on Shows.
    void ActivateAll();
};

}  // namespace Game
