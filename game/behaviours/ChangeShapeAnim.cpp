/*
 * Runs an endless sequence that puts the next frame on the object's sprite renderer, then waits
 * frameRate seconds.
 */
#include "game/behaviours/ChangeShapeAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

ENGINE_REGISTER(ChangeShapeAnim)
void ChangeShapeAnim::Describe(Engine::TypeBuilder<ChangeShapeAnim>& t) {
    t.Field("frames", &ChangeShapeAnim::frames)
        .Field("frameRate", &ChangeShapeAnim::frameRate, "seconds a frame")
        .Field("spriteRenderer", &ChangeShapeAnim::spriteRenderer, "taken at start")
        .Field("currentFrame", &ChangeShapeAnim::currentFrame);
}

void ChangeShapeAnim::OnStart() {
    // Must come before Flip starts, which writes through this reference.
    spriteRenderer = Owner().GetComponent<Engine::SpriteRenderer>();
    StartSequence(Flip());
}

// A sequence, so the flipping stops when the object is deactivated.
Engine::Sequence ChangeShapeAnim::Flip() {
    // An empty list ends the sequence, which also keeps the modulo below from dividing by zero.
    while (!frames.empty()) {
        const int count = static_cast<int>(frames.size());
        // currentFrame is a registered field and may start out of range; it then restarts at 0.
        // With three frames the order is 0, 1, 2, 0.
        if (currentFrame < 0 || currentFrame >= count) currentFrame = 0;
        spriteRenderer->sprite = frames[static_cast<size_t>(currentFrame)];
        currentFrame = (currentFrame + 1) % count;
        co_await Engine::Wait(frameRate);
    }
}

}  // namespace Game
