#pragma once
// ObjMove: slides the object to its target local position when enabled (while isMoveAble), and back
// to its back position on request.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class ObjMove : public Engine::Component {
    ENGINE_COMPONENT(ObjMove, Engine::Component)
    static void Describe(Engine::TypeBuilder<ObjMove>& t);

    // Local positions.
    Engine::Vector3 TargetPosition;
    Engine::Vector3 BackPosition;
    bool isMoveAble = true;

    void OnEnable() override { MoveIt(); }
    // To TargetPosition over 0.5 s, linear, if isMoveAble.
    void MoveIt();
    // The same move, unconditionally.
    void JustMoveIt();
    // To BackPosition over 0.5 s, linear, after 1 s.
    void MoveBack();
};

}  // namespace Game
