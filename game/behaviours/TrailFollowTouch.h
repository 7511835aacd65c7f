#pragma once
// TrailFollowTouch: a trail under the finger: it follows the first touch and emits while the finger
// moves or rests, shows its shape while touched, and stops and hides when the touch ends. A tap leaves
// no trail.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

namespace Game {

class TrailFollowTouch : public Engine::Component {
    ENGINE_COMPONENT(TrailFollowTouch, Engine::Component)
    static void Describe(Engine::TypeBuilder<TrailFollowTouch>& t);

    // All three taken from the object (the main camera) at start.
    Engine::Ref<Engine::Camera> mainCam;
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Ref<Engine::SpriteRenderer> Shape;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Game
