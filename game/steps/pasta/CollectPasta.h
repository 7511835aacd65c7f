#pragma once
// CollectPasta: the strainer. Released (anywhere; a plain tap does it too), it gives way to its clip, which
// lifts the pasta out of the pot. It reports nothing itself: the strainer clip's end does.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class CollectPasta : public InputsHandler {
    ENGINE_COMPONENT(CollectPasta, InputsHandler)
    static void Describe(Engine::TypeBuilder<CollectPasta>& t);

    // The pasta in the pot.
    Engine::Ref<Engine::SpriteRenderer> PastaInBowl;
    // The strainer's clip.
    Engine::Ref<Engine::Animator> PastaCollection;

    void OnRelease() override;
};

}  // namespace Game
