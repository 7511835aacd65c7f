#pragma once
// OnBlender: the grinder's switch. A tap turns it and grinds for 3 s, with its sound and a buzz: the
// beans sink in the jug while the ground coffee grows in the bowl. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class OnBlender : public InputsHandler {
    ENGINE_COMPONENT(OnBlender, InputsHandler)
    static void Describe(Engine::TypeBuilder<OnBlender>& t);

    // The ground coffee in the bowl, grows.
    Engine::Ref<Engine::SpriteRenderer> lequidInBowl;
    // The beans in the jug, sink.
    Engine::Ref<Engine::SpriteRenderer> lequidInJug;
    // The grinding stream.
    Engine::Ref<Engine::SpriteRenderer> lequidParticles;

    void OnPress() override;

private:
    Engine::Sequence Grind();
};

}  // namespace Game
