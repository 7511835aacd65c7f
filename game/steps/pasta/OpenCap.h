#pragma once
// OpenCap: the pasta machine's cap, tapped shut: the closed cap shows. One part. ShowStart makes it
// draggable; a tap works without it too, as long as its collider is on.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class OpenCap : public InputsHandler {
    ENGINE_COMPONENT(OpenCap, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenCap>& t);

    // Kept for the designers (not read).
    bool istoshowStart = true;
    // The closed cap.
    Engine::Ref<Engine::SceneObject> CloseCap;

    void OnPress() override;
    void ShowStart();
};

}  // namespace Game
