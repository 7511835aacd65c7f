#pragma once
// Jumps the dish scripts share: an object jumping onto a point given in world space (a slice onto its
// plate, an ingredient into a basket), with the hops rising along its parent's up.

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Game::Steps {

// `jumps` hops of height `power` while the object moves to the world point `to` over `duration`.
Engine::Tween JumpTo(Engine::Transform& t, Engine::Vector3 to, float power, int jumps, float duration);

}  // namespace Game::Steps
