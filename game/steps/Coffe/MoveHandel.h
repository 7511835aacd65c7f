#pragma once
// MoveHandel: the handle of the hulling machine, worked while held: the machine's animation and its
// particles run while the handle is held and pause on release. The clip's end calls AnimationComplete;
// the release after that plays the star burst and reports one part. An early release shows the hints
// again.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class MoveHandel : public InputsHandler {
    ENGINE_COMPONENT(MoveHandel, InputsHandler)
    static void Describe(Engine::TypeBuilder<MoveHandel>& t);

    // The machine's working animation.
    Engine::Ref<Engine::Animator> MachineAnim;
    // Working particles.
    Engine::Ref<Engine::SceneObject> Particle;
    // Progress: the clip has reached its end.
    bool isAnimationComplete = false;

    void OnPress() override;
    void OnRelease() override;
    // The end of the working clip.
    void AnimationComplete();
};

}  // namespace Game
