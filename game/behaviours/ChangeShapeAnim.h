#pragma once
// ChangeShapeAnim: a flipbook: from its start the object's sprite shows each of `frames` in turn for
// `frameRate` seconds, round and round, until the object is deactivated.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class ChangeShapeAnim : public Engine::Component {
    ENGINE_COMPONENT(ChangeShapeAnim, Engine::Component)
    static void Describe(Engine::TypeBuilder<ChangeShapeAnim>& t);

    std::vector<const Engine::Sprite*> frames;
    // Seconds a frame.
    float frameRate = 0.1f;
    // The object's own, taken at start.
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    int currentFrame = 0;

    void OnStart() override;

private:
    Engine::Sequence Flip();
};

}  // namespace Game
