#pragma once
// Wraper: the wrapper, torn off by tapping: each press shows its next picture; the press after the last
// picture disables it and reports one part (with n pictures the n-th press reports; picture 0 is the one
// the wrapper starts with).

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class Wraper : public InputsHandler {
    ENGINE_COMPONENT(Wraper, InputsHandler)
    static void Describe(Engine::TypeBuilder<Wraper>& t);

    // The wrapper's pictures, in order.
    std::vector<const Engine::Sprite*> WraperShapes;
    // The wrapper.
    Engine::Ref<Engine::SpriteRenderer> WaperObj;
    // Progress: presses so far.
    int count = 0;

    void OnPress() override;
};

}  // namespace Game
