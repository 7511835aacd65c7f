/*
 * Starts a jump tween whose target is the object's present local position, so it lands where it
 * took off. isToJump gates only the hop on enable, not a direct call to DoJumpFuc.
 */
#include "game/behaviours/JumpAble.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Game {

ENGINE_REGISTER(JumpAble)
void JumpAble::Describe(Engine::TypeBuilder<JumpAble>& t) {
    t.Field("isToJump", &JumpAble::isToJump).Method("DoJumpFuc", &JumpAble::DoJumpFuc);
}

void JumpAble::OnEnable() {
    if (isToJump) DoJumpFuc();
}

void JumpAble::DoJumpFuc() {
    Engine::Transform& self = GetTransform();
    Engine::Tween::LocalJump(self, self.LocalPosition(), 1, 1, 1);
}

}  // namespace Game
