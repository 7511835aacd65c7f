#pragma once
// SharimpAdding: the bowl of shrimps. A tap starts the tipping animation, whose event Sharipm shows the
// shrimps in the pot. It reports nothing itself: the level reports the part, for example from the end
// of that animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class SharimpAdding : public InputsHandler {
    ENGINE_COMPONENT(SharimpAdding, InputsHandler)
    static void Describe(Engine::TypeBuilder<SharimpAdding>& t);

    Engine::Ref<Engine::Animator> Anim;
    // The shrimps in the pot, drawn once Sharipm runs.
    Engine::Ref<Engine::SpriteRenderer> SharimpInKattel;

    void OnPress() override;
    void Sharipm();
};

}  // namespace Game
