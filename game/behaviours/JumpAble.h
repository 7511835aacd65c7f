#pragma once
// JumpAble: a hop in place each time the object is enabled (when isToJump), and on request.

#include "engine/core/Component.h"

namespace Game {

class JumpAble : public Engine::Component {
    ENGINE_COMPONENT(JumpAble, Engine::Component)
    static void Describe(Engine::TypeBuilder<JumpAble>& t);

    bool isToJump = true;

    void OnEnable() override;
    // A hop in place: a jump to its own local position, power 1, one jump, 1 s.
    void DoJumpFuc();
};

}  // namespace Game
