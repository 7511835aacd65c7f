#pragma once
// Panspoon: the wooden spoon put into the pan. Released (anywhere; a plain tap does it too), it
// vanishes, the spoon shows lying in the pan, and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class Panspoon : public InputsHandler {
    ENGINE_COMPONENT(Panspoon, InputsHandler)
    static void Describe(Engine::TypeBuilder<Panspoon>& t);

    // The spoon lying in the pan.
    Engine::Ref<Engine::SpriteRenderer> PanspoonImg;

    void OnRelease() override;
};

}  // namespace Game
