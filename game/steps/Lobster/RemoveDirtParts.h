#pragma once
// RemoveDirtParts: a sponge wiping the dirt off the shell. Held, it turns on its side and its scrubbing clip
// plays; released, it stands up again. Once the surface is done, the release after it puts the tool away and
// reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class Erasable;

class RemoveDirtParts : public InputsHandler {
    ENGINE_COMPONENT(RemoveDirtParts, InputsHandler)
    static void Describe(Engine::TypeBuilder<RemoveDirtParts>& t);

    // The surface being cleaned.
    Engine::Ref<Erasable> makeAble;
    // The scrubbing clip.
    Engine::Ref<Engine::Animator> Anim;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
