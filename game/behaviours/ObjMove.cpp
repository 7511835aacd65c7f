/*
 * Starts linear tweens of the local position towards one of two set places. Enabling the object
 * goes through MoveIt, which checks isMoveAble; JustMoveIt and MoveBack ignore that flag.
 */
#include "game/behaviours/ObjMove.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Game {

using Engine::Tween;

ENGINE_REGISTER(ObjMove)
void ObjMove::Describe(Engine::TypeBuilder<ObjMove>& t) {
    t.Field("TargetPosition", &ObjMove::TargetPosition, "local")
        .Field("BackPosition", &ObjMove::BackPosition, "local")
        .Field("isMoveAble", &ObjMove::isMoveAble)
        .Method("MoveIt", &ObjMove::MoveIt)
        .Method("JustMoveIt", &ObjMove::JustMoveIt)
        .Method("MoveBack", &ObjMove::MoveBack);
}

void ObjMove::MoveIt() {
    if (isMoveAble) JustMoveIt();
}

void ObjMove::JustMoveIt() {
    Tween::LocalMove(GetTransform(), TargetPosition, 0.5f).SetEase(Engine::Ease::Linear);
}

// The delay runs before the slide, so the object arrives 1.5 s after the call.
void ObjMove::MoveBack() {
    Tween::LocalMove(GetTransform(), BackPosition, 0.5f).SetEase(Engine::Ease::Linear).SetDelay(1);
}

}  // namespace Game
