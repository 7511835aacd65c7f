#pragma once
// Peeling: the vegetable under the peeler. It becomes pressable a second after its start (no hint, no
// analytics); a tap starts the peeling animation and shows the peeled vegetable. It reports nothing
// itself: the level reports the part, for example from the end of the peeling animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class Peeling : public InputsHandler {
    ENGINE_COMPONENT(Peeling, InputsHandler)
    static void Describe(Engine::TypeBuilder<Peeling>& t);

    // The peeling animation.
    Engine::Ref<Engine::Animator> AnimObj;
    // The peeled vegetable.
    Engine::Ref<Engine::SceneObject> PeeldObj;

    void OnStart() override;
    void OnPress() override;
    // Draggable and pressable, quietly.
    void Activate();
};

}  // namespace Game
