#pragma once
// RoolIt: the bamboo mat, tapped press by press: each of the first TotalClick presses shows the next
// stage of the roll; the last of them reports one part. Later presses change nothing and report nothing.
// It never switches itself off, so later presses still get the shared press feedback.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class RoolIt : public InputsHandler {
    ENGINE_COMPONENT(RoolIt, InputsHandler)
    static void Describe(Engine::TypeBuilder<RoolIt>& t);

    // The roll per press: at least TotalClick entries.
    std::vector<const Engine::Sprite*> RoolSprites;
    Engine::Ref<Engine::SpriteRenderer> Rool;
    // The hint clip, hidden on every press.
    Engine::Ref<Engine::SceneObject> WorkingRool;
    int count = 0;
    int TotalClick = 5;

    void OnPress() override;
};

}  // namespace Game
