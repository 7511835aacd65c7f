#pragma once
// PutGrawryInPan: the gravy. A tap starts the pouring animation and the gravy fades in in the pot over
// 3 s. It reports nothing itself: the level reports the part, for example from the end of the pouring
// animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class PutGrawryInPan : public InputsHandler {
    ENGINE_COMPONENT(PutGrawryInPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<PutGrawryInPan>& t);

    Engine::Ref<Engine::Animator> Anim;
    // The gravy in the pot; starts transparent.
    Engine::Ref<Engine::SpriteRenderer> sprite;

    void OnPress() override;
};

}  // namespace Game
