#pragma once
// ApplyChess: the block of cheese, tapped to take it for grating. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {

class ApplyChess : public InputsHandler {
    ENGINE_COMPONENT(ApplyChess, InputsHandler)
    static void Describe(Engine::TypeBuilder<ApplyChess>& t);

    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> cheesTray;

    void OnPress() override;
};

}  // namespace Game
