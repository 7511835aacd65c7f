#pragma once
// collectPatato: a potato in the field. A tap disables it, the watching character reacts ("isItemPicked")
// and the potato jumps into its place in the basket (power 5, over 1 s), with its sound 0.5 s after the
// tap; there it shows as the basket's potato, the character calms down and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class collectPatato : public InputsHandler {
    ENGINE_COMPONENT(collectPatato, InputsHandler)
    static void Describe(Engine::TypeBuilder<collectPatato>& t);

    // The watching character, with the bool parameter "isItemPicked".
    Engine::Ref<Engine::Animator> CapibaraAnim;
    Engine::Ref<Engine::ParticleSystem> hitParticles;
    // Play hitParticles on the tap.
    bool isToPlayparticle = false;

    void OnPress() override;
    // 0.5 s after the tap: the effect sound on the drag channel.
    void PlaySOund();

private:
    Engine::Sequence JumpIntoBasket();
};

}  // namespace Game
