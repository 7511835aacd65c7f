#pragma once
// MixturePizza: the bowl of dough mixed. Released (anywhere; a plain tap does it too), its mixing clip
// runs under a 3.5 s task timer, then stops, and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class UiImage;
}  // namespace Engine

namespace Game {

class MixturePizza : public InputsHandler {
    ENGINE_COMPONENT(MixturePizza, InputsHandler)
    static void Describe(Engine::TypeBuilder<MixturePizza>& t);

    // The mixing clip.
    Engine::Ref<Engine::Animator> animator;
    // Kept for the designers (not read).
    Engine::Ref<Engine::SceneObject> FillBarObj;
    // Kept for the designers (not read).
    Engine::Ref<Engine::UiImage> fillbar;

    void OnRelease() override;

private:
    Engine::Sequence Mix();
};

}  // namespace Game
