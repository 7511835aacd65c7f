#include "game/steps/toolkit/Jumps.h"

#include "engine/core/Transform.h"

namespace Game::Steps {

Engine::Tween JumpTo(Engine::Transform& t, Engine::Vector3 to, float power, int jumps, float duration) {
    // The jump runs in the parent's space, so the landing point is the world point seen from there;
    // the object keeps its own depth.
    Engine::Vector3 local = t.Parent() ? t.Parent()->InverseTransformPoint(to) : to;
    local.z = t.LocalPosition().z;
    return Engine::Tween::LocalJump(t, local, power, jumps, duration);
}

}  // namespace Game::Steps
