#pragma once
// butterCube: the butter on its plate, dropped into the machine twice. Each drop on the machine shows
// the next cube landing in it; the first also starts the plate's clip and leaves the butter draggable,
// the second disables it and reports one part. A drop elsewhere does nothing.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class butterCube : public InputsHandler {
    ENGINE_COMPONENT(butterCube, InputsHandler)
    static void Describe(Engine::TypeBuilder<butterCube>& t);

    // Drops that make the part.
    static constexpr int kCubes = 2;

    // The cubes as they land in the machine (inactive until dropped).
    std::vector<Engine::Ref<Engine::Transform>> cubes;
    int cout = 0;
    // Where each cube comes to rest, in its parent's space.
    std::vector<Engine::Vector3> TargetPos;
    Engine::Ref<Engine::Animator> plateAnim;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
