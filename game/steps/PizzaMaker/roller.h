#pragma once
// roller: the rolling pin, dragged over the board. The dough flattens (its clip and the pin's run) only
// while the pin is within the match distance of the board's centre; the rolling sound starts on the
// first drag frame of each press. The dough clip's end (DoughComplete) makes it done; the release after
// that slides the pin away and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class roller : public InputsHandler {
    ENGINE_COMPONENT(roller, InputsHandler)
    static void Describe(Engine::TypeBuilder<roller>& t);

    // The dough flattening clip.
    Engine::Ref<Engine::Animator> DoughShape;
    // The pin's own clip.
    Engine::Ref<Engine::Animator> rollerAnim;
    // The centre of the board.
    Engine::Ref<Engine::Transform> Board;
    // Faded out when the dough is done.
    Engine::Ref<Engine::SpriteRenderer> DoughOnPan;
    bool iscomplet = false;
    bool ismousedown = false;

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    // The end of the dough flattening clip.
    void DoughComplete();
};

}  // namespace Game
